# What the folders' CMakeLists.txt files are written in.

set(ORVEL_SYSTEM_HEADERS
    <windows.h> <commctrl.h> <algorithm> <array> <cmath> <functional> <list> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <vector>)

# Adds to a target the sources and resource scripts in and below the current folder.
function(orvel_add_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.rc)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Declares a DLL. Its export macro exports while `building_macro` is defined, and nothing else is exported.
function(orvel_add_dll target file_name building_macro)
    add_library(${target} SHARED)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${file_name} DEFINE_SYMBOL ${building_macro})
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>")
    target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
    target_precompile_headers(${target} PRIVATE ${ORVEL_SYSTEM_HEADERS})
endfunction()
