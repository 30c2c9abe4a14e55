# What `cmake --install` lays out: the public headers with those of the resource identifiers, the DLLs with their
# import libraries, the compiler's run-time DLLs, the package that a host finds with `find_package(OrvelUI)`, whose
# targets are OrvelUI::OrvelUI and the platform's OrvelUI::OrvelFramework and the like, and in share/OrvelUI the
# localisation module to translate.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/OrvelUI")
get_property(dlls GLOBAL PROPERTY ORVEL_DLLS)

install(TARGETS ${dlls} OrvelPlatform BoostHeaders EXPORT OrvelUITargets
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
foreach(dll ${dlls})
    get_target_property(folder ${dll} SOURCE_DIR)
    install(DIRECTORY "${folder}/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
endforeach()
# The identifier headers alone, without the folders of artwork beside them.
file(GLOB_RECURSE identifier_headers RELATIVE "${CMAKE_SOURCE_DIR}/resources" CONFIGURE_DEPENDS resources/*.h)
foreach(header ${identifier_headers})
    cmake_path(GET header PARENT_PATH folder)
    install(FILES "resources/${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/OrvelUI/resources/${folder}")
endforeach()
install(FILES ${ORVEL_RUNTIME_DLLS} DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS OrvelUILoc RUNTIME DESTINATION "${CMAKE_INSTALL_DATADIR}/OrvelUI")

# A host is compiled as the headers were written: for the wide-character interface and Windows 7 on.
get_directory_property(definitions COMPILE_DEFINITIONS)
target_compile_definitions(OrvelFramework INTERFACE "$<INSTALL_INTERFACE:${definitions}>")
target_compile_features(OrvelFramework INTERFACE cxx_std_20)

install(EXPORT OrvelUITargets NAMESPACE OrvelUI:: DESTINATION "${package_folder}")
configure_package_config_file(cmake/OrvelUIConfig.cmake.in "${CMAKE_BINARY_DIR}/OrvelUIConfig.cmake"
    INSTALL_DESTINATION "${package_folder}" PATH_VARS CMAKE_INSTALL_BINDIR)
write_basic_package_version_file("${CMAKE_BINARY_DIR}/OrvelUIConfigVersion.cmake" COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_BINARY_DIR}/OrvelUIConfig.cmake" "${CMAKE_BINARY_DIR}/OrvelUIConfigVersion.cmake"
    cmake/BoostHeaders.cmake cmake/Host.rc cmake/Host.manifest
    DESTINATION "${package_folder}")
