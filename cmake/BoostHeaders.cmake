# Boost's headers lie among the build machine's own, which must stay off the cross compiler's path. A folder of the
# build links to them alone. Both this build and hosts that find the installed package use it.
function(orvel_boost_headers_folder result)
    find_path(BOOST_PARENT boost/shared_ptr.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(folder "${CMAKE_BINARY_DIR}/boost-headers")
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${BOOST_PARENT}/boost" "${folder}/boost" SYMBOLIC)
    set(${result} "${folder}" PARENT_SCOPE)
endfunction()
