# What the folders' CMakeLists.txt files are written in.

set(ORVEL_SYSTEM_HEADERS
    <windows.h> <commctrl.h> <algorithm> <array> <cmath> <functional> <list> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <vector>)

# What nearly everything above the platform includes.
set(ORVEL_FRAMEWORK_HEADERS
    <OrvelFramework/App.h> <OrvelFramework/Collections.h> <OrvelFramework/DC.h> <OrvelFramework/Dialog.h>
    <OrvelFramework/FrameWnd.h> <OrvelFramework/Menu.h> <OrvelFramework/Wnd.h>)

# Adds those of the folders, given by name or pattern, that have a CMakeLists.txt.
function(orvel_add_subdirectories)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Adds sources and resource scripts to a target: the files given, or all in and below the current folder.
function(orvel_add_sources target)
    set(sources ${ARGN})
    if(NOT sources)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.rc)
    endif()
    set(scripts ${sources})
    list(FILTER scripts INCLUDE REGEX "\\.rc$")
    list(FILTER sources EXCLUDE REGEX "\\.rc$")
    target_sources(${target} PRIVATE ${sources})
    set_property(TARGET ${target} APPEND PROPERTY ORVEL_RESOURCE_SCRIPTS ${scripts})
endfunction()

# Compiles a target's resource scripts. It runs at the end of the folder that declares the target, when all are known.
function(orvel_compile_resources target)
    get_property(scripts TARGET ${target} PROPERTY ORVEL_RESOURCE_SCRIPTS)
    if(NOT scripts)
        return()
    endif()
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${target}.resources.o")
    set(tool "${CMAKE_SOURCE_DIR}/cmake/compile-resources")
    set(folders "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    add_custom_command(OUTPUT "${object}"
        COMMAND "${tool}" ${CMAKE_CXX_COMPILER} ${CMAKE_RC_COMPILER} "${object}"
            "$<$<BOOL:${folders}>:-I$<JOIN:${folders},;-I>>" ${scripts}
        DEPENDS "${tool}" ${scripts}
        DEPFILE "${object}.d"
        COMMENT "Compiling the resources of ${target}"
        COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${target} PRIVATE "${object}")
endfunction()

function(orvel_prepare_binary target)
    set_target_properties(${target} PROPERTIES PREFIX "" LINKER_LANGUAGE CXX)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL orvel_compile_resources ${target})")
endfunction()

# Declares a DLL, whose public headers lie in include/ beside its CMakeLists.txt. Its export macro exports while
# `building_macro` is defined, and nothing else is exported. The description goes into its version resource.
function(orvel_add_dll target file_name building_macro description)
    add_library(${target} SHARED)
    orvel_prepare_binary(${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} DEFINE_SYMBOL ${building_macro})
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>")
    target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
    target_precompile_headers(${target} PRIVATE ${ORVEL_SYSTEM_HEADERS})
    set_property(GLOBAL APPEND PROPERTY ORVEL_DLLS ${target})
    orvel_add_version_resource(${target} ${file_name} "${description}")
endfunction()

# Declares a DLL of resources alone, made from the resource scripts of another target, which it can stand in for: the
# module that a translator starts from. It lies in bin/localisation/, where no program finds it by itself.
function(orvel_add_resource_dll target file_name description of)
    add_library(${target} SHARED "${CMAKE_SOURCE_DIR}/cmake/ResourceOnly.cpp")
    orvel_prepare_binary(${target})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${file_name} RUNTIME_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/localisation")
    target_link_options(${target} PRIVATE -nostdlib)
    target_include_directories(${target} PRIVATE "$<TARGET_PROPERTY:${of},INCLUDE_DIRECTORIES>")
    get_property(scripts TARGET ${of} PROPERTY ORVEL_RESOURCE_SCRIPTS)
    list(FILTER scripts EXCLUDE REGEX "\\.version\\.rc$")
    orvel_add_sources(${target} ${scripts})
    orvel_add_version_resource(${target} ${file_name} "${description}")
endfunction()

function(orvel_add_version_resource target file_name description)
    set(ORVEL_FILE_NAME "${file_name}.dll")
    set(ORVEL_DESCRIPTION "${description}")
    set(version "${CMAKE_CURRENT_BINARY_DIR}/${target}.version.rc")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/Version.rc.in" "${version}" @ONLY)
    orvel_add_sources(${target} "${version}")
endfunction()

# Declares a program, with the manifest that every host needs. Further arguments are those of add_executable.
function(orvel_add_host target)
    add_executable(${target} ${ARGN})
    orvel_prepare_binary(${target})
    orvel_add_sources(${target} "${CMAKE_SOURCE_DIR}/cmake/Host.rc")
endfunction()
