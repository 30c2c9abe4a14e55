# The settings that every target is compiled with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_CHECK "-O0 -g1 -fsanitize=undefined -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS")
# The key notifications of the common controls are packed records, so a sound NMHDR* may point to any address.
string(APPEND CMAKE_CXX_FLAGS_CHECK " -fno-sanitize=alignment")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_compile_definitions(UNICODE _UNICODE NOMINMAX OEMRESOURCE WINVER=0x0601 _WIN32_WINNT=0x0601)

# Pixel arithmetic relies on doubles being rounded as doubles, which the x87 unit does not do; and Windows calls back
# with a stack that is aligned to four bytes only.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
endif()
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-keep-inline-dllexport -pipe)

add_link_options("-B${CMAKE_CURRENT_LIST_DIR}/linker/" -fno-use-linker-plugin)

# An object may come from another checkout's build, so the file names in it are relative.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/compile-cached" "${CMAKE_SOURCE_DIR}")
endif()

math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
if(NOT bits EQUAL ORVEL_BITS)
    message(FATAL_ERROR "This build folder is for ${bits} bits and ${ORVEL_BITS} are wanted: delete ${CMAKE_BINARY_DIR}")
endif()
