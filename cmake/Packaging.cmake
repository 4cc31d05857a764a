# Installing the game like any other: the binary under bin/, its data under share/fishing/
# (which the binary finds relative to itself), the desktop entry, icons and AppStream data,
# and CPack's .deb of all that.

include(GNUInstallDirs)

set(FISHING_APP_ID "fishing" CACHE STRING
    "The desktop and AppStream id (a reverse-DNS name once the studio has a domain)")
set(FISHING_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/fishing")
file(RELATIVE_PATH FISHING_INSTALLED_DATA_RELATIVE "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/fishing")
target_compile_definitions(frontend PRIVATE
    FISHING_INSTALLED_DATA_RELATIVE="${FISHING_INSTALLED_DATA_RELATIVE}")

include(${CMAKE_SOURCE_DIR}/cmake/Version.cmake)

# The icon, drawn by a small tool of ours at build time.
add_executable(fishing_icon ${CMAKE_SOURCE_DIR}/tools/icon/IconPainter.cpp)
target_compile_options(fishing_icon PRIVATE ${FISHING_WARNINGS})
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(fishing_icon PRIVATE PkgConfig::STB)
set(icon_dir "${CMAKE_BINARY_DIR}/icons")
set(FISHING_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_files "${icon_dir}/fishing.svg")
foreach(size ${FISHING_ICON_SIZES})
  list(APPEND icon_files "${icon_dir}/fishing-${size}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND fishing_icon "${icon_dir}"
    DEPENDS fishing_icon
    COMMENT "Drawing the game's icon")
add_custom_target(fishing_icons ALL DEPENDS ${icon_files})

set(FISHING_INSTALLED_BINARY fishing)
configure_file(${CMAKE_SOURCE_DIR}/packaging/fishing.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${FISHING_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/fishing.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${FISHING_APP_ID}.metainfo.xml @ONLY)

# The font the game's texts are drawn in travels with it, so a system without fontconfig
# (or without the font) still shows Chinese and Cyrillic. It comes from Debian's package at
# install time rather than living in the repository.
find_file(FISHING_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy NO_DEFAULT_PATH)
find_file(FISHING_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-wqy-microhei NO_DEFAULT_PATH)

install(TARGETS fishing RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${FISHING_INSTALL_DATADIR})
if(FISHING_FONT_FILE)
  install(FILES ${FISHING_FONT_FILE} DESTINATION ${FISHING_INSTALL_DATADIR}/Fonts)
  if(FISHING_FONT_COPYRIGHT)
    install(FILES ${FISHING_FONT_COPYRIGHT} DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME wqy-microhei.copyright)
  endif()
else()
  message(WARNING "wqy-microhei.ttc not found (install fonts-wqy-microhei): the install and "
                  "the package will rely on the system's fonts")
endif()
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FISHING_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FISHING_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_dir}/fishing.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${FISHING_ICON_SIZES})
  install(FILES ${icon_dir}/fishing-${size}.png RENAME fishing.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fishing)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D fishing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Cast with a timing slider, keep the line tension in its band while you reel in, and land
twenty species in timed tournaments against computer rivals on four locations.")
set(CPACK_PACKAGE_CONTACT "Fishing developers <developers@fishing.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links, with their versions, as dpkg-shlibdeps reads them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# GL is opened at run time: Mesa's drivers let the game draw without a GPU driver of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
