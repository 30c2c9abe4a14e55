# What the project takes from the system's packages.

# Boost's headers lie among the build machine's own, which must stay off the cross compiler's path.
find_path(BOOST_PARENT boost/shared_ptr.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/boost")
file(CREATE_LINK "${BOOST_PARENT}/boost" "${CMAKE_BINARY_DIR}/boost/boost" SYMBOLIC)
add_library(BoostHeaders INTERFACE)
target_include_directories(BoostHeaders SYSTEM INTERFACE "$<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/boost>")

# The compiler's run-time DLLs and zlib must lie beside the programs.
set(unwinder dw2)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(unwinder seh)
endif()
foreach(dll libgcc_s_${unwinder}-1.dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll}")
    if(NOT EXISTS "${copy}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
        file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
        execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o "${copy}" "${original}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
