# What the project takes from the system's packages.

include(${CMAKE_CURRENT_LIST_DIR}/BoostHeaders.cmake)
orvel_boost_headers_folder(boost)
add_library(BoostHeaders INTERFACE)
target_include_directories(BoostHeaders SYSTEM INTERFACE "$<BUILD_INTERFACE:${boost}>")

# The compiler's run-time DLLs, ORVEL_RUNTIME_DLLS, must lie beside every program, and zlib's beside the tests, which
# link to it. The library links zlib in, so a host needs only the first.
set(unwinder dw2)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(unwinder seh)
endif()
set(ORVEL_RUNTIME_DLLS)
foreach(dll libgcc_s_${unwinder}-1.dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll}")
    if(NOT dll STREQUAL zlib1.dll)
        list(APPEND ORVEL_RUNTIME_DLLS "${copy}")
    endif()
    if(NOT EXISTS "${copy}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
        file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
        execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o "${copy}" "${original}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
