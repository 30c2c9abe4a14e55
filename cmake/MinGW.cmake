# Cross-compiles for Windows. The -posix compiler is the one whose standard library has threads.
#
# The library is 32-bit. Some virtual machines cannot run 32-bit code, and there it is built 64-bit unless ORVEL_BITS
# says otherwise, so that tests and benchmarks run at full speed.
if(NOT ORVEL_BITS)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/native-bits"
        OUTPUT_VARIABLE bits OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ORVEL_BITS ${bits} CACHE STRING "32 or 64")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVEL_BITS)

set(CMAKE_SYSTEM_NAME Windows)
if(ORVEL_BITS EQUAL 64)
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
    set(triplet x86_64-w64-mingw32)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86)
    set(triplet i686-w64-mingw32)
endif()

set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
