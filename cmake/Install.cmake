# What `cmake --install` puts where, and the .deb that CPack makes of it:
#
#   games/glyphmaze                           where Debian keeps its games
#   share/applications/<id>.desktop           the menu entry
#   share/icons/hicolor/{scalable,NxN}/apps/   the icon, SVG and PNG
#   share/metainfo/<id>.metainfo.xml          what software centres show
#   share/locale/<language>/LC_MESSAGES/glyphmaze.mo   the catalogues (po/)
#   share/man/man6/glyphmaze.6.gz
#   share/glyphmaze/examples/wsearch.ini      sample games, for --import
#   share/glyphmaze/blocked/*.txt             the blocked words, as compiled in
#   share/doc/glyphmaze/                      copyright and changelog of the package
#
# scripts/check-package builds the package and checks it.
if(NOT GLYPHMAZE_BUILD_APP)
  return()
endif()
include(GNUInstallDirs)

set(GLYPHMAZE_APP_ID org.glyphmaze.Glyphmaze)
set(GLYPHMAZE_HOMEPAGE "https://glyphmaze.example/" CACHE STRING "The project's home page, for the metainfo and the package")
set(GLYPHMAZE_SCREENSHOT_URL "https://glyphmaze.example/screenshots/main-window.png"
    CACHE STRING "Where software centres fetch the main window's screenshot (docs/main-window.png)")
set(GLYPHMAZE_LICENSE "LicenseRef-proprietary" CACHE STRING "The program's licence, as an SPDX expression")
set(GLYPHMAZE_MAINTAINER "Glyphmaze maintainers <maintainers@glyphmaze.example>"
    CACHE STRING "The package's maintainer")
set(GLYPHMAZE_ICON_SIZES 48 64 128 256)
set(GLYPHMAZE_INSTALL_BINDIR games)
# The menu entry names the program by its full path: /usr/games is not on
# every user's PATH (root's, for one).
set(GLYPHMAZE_PROGRAM ${CMAKE_INSTALL_PREFIX}/${GLYPHMAZE_INSTALL_BINDIR}/glyphmaze)

set(_data ${PROJECT_SOURCE_DIR}/data)
set(_out ${PROJECT_BINARY_DIR}/data)
set(_english ${_out}/english)
file(MAKE_DIRECTORY ${_english})
configure_file(${_data}/${GLYPHMAZE_APP_ID}.desktop.in ${_english}/${GLYPHMAZE_APP_ID}.desktop @ONLY)

# The package's changelog and the metainfo's releases are made from
# CHANGELOG.md, so the three tell one story.
set(GLYPHMAZE_DEBIAN_REVISION 1)
set(_metainfo ${_out}/${GLYPHMAZE_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${_out}/changelog.Debian ${_english}/${GLYPHMAZE_APP_ID}.metainfo.xml
  COMMAND
    ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DVERSION=${PROJECT_VERSION} -DPACKAGE=glyphmaze
    -DREVISION=${GLYPHMAZE_DEBIAN_REVISION} -DMAINTAINER=${GLYPHMAZE_MAINTAINER} -DDEBIAN_OUT=${_out}/changelog.Debian
    -DMETAINFO_IN=${_data}/${GLYPHMAZE_APP_ID}.metainfo.xml.in -DMETAINFO_OUT=${_english}/${GLYPHMAZE_APP_ID}.metainfo.xml
    -DGLYPHMAZE_LICENSE=${GLYPHMAZE_LICENSE} -DGLYPHMAZE_HOMEPAGE=${GLYPHMAZE_HOMEPAGE}
    -DGLYPHMAZE_SCREENSHOT_URL=${GLYPHMAZE_SCREENSHOT_URL} -P ${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${_data}/${GLYPHMAZE_APP_ID}.metainfo.xml.in
          ${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake
  COMMENT "Making the package's changelog and the metainfo's releases from CHANGELOG.md"
  VERBATIM)

# The menu entry and the metainfo carry every catalogue's translation of
# their texts.
string(REPLACE ";" "|" _catalogues "${GLYPHMAZE_CATALOGUES}")
foreach(_pair "desktop;${GLYPHMAZE_APP_ID}.desktop" "xml;${GLYPHMAZE_APP_ID}.metainfo.xml")
  list(GET _pair 0 _mode)
  list(GET _pair 1 _name)
  add_custom_command(
    OUTPUT ${_out}/${_name}
    COMMAND ${CMAKE_COMMAND} -DMODE=${_mode} -DTEMPLATE=${_english}/${_name} -DOUT=${_out}/${_name}
            "-DCATALOGUES=${_catalogues}" -DMSGFMT=${GLYPHMAZE_MSGFMT} -P ${PROJECT_SOURCE_DIR}/cmake/Translate.cmake
    DEPENDS ${_english}/${_name} ${GLYPHMAZE_CATALOGUES} ${PROJECT_SOURCE_DIR}/cmake/Translate.cmake
    COMMENT "Adding the catalogues' texts to ${_name}"
    VERBATIM)
endforeach()

# The PNG icons are drawn from the SVG; the man page and the changelog are
# compressed as Debian wants them (-n: no name or time stamp in the header).
find_program(GLYPHMAZE_RSVG_CONVERT rsvg-convert)
find_program(GLYPHMAZE_GZIP gzip REQUIRED)
set(_made ${_metainfo} ${_out}/${GLYPHMAZE_APP_ID}.desktop)
if(GLYPHMAZE_RSVG_CONVERT)
  foreach(_size IN LISTS GLYPHMAZE_ICON_SIZES)
    set(_png ${_out}/icons/${_size}x${_size}/glyphmaze.png)
    add_custom_command(
      OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_size}x${_size}
      COMMAND ${GLYPHMAZE_RSVG_CONVERT} -w ${_size} -h ${_size} -o ${_png} ${_data}/icons/glyphmaze.svg
      DEPENDS ${_data}/icons/glyphmaze.svg
      COMMENT "Drawing the ${_size} px icon")
    list(APPEND _made ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert not found (librsvg2-bin): the PNG icons are not installed")
endif()
foreach(_pair "glyphmaze.6;${_data}/glyphmaze.6" "changelog.Debian;${_out}/changelog.Debian")
  list(GET _pair 0 _name)
  list(GET _pair 1 _source)
  add_custom_command(
    OUTPUT ${_out}/${_name}.gz
    COMMAND ${GLYPHMAZE_GZIP} -9 -n -c ${_source} > ${_out}/${_name}.gz
    DEPENDS ${_source}
    VERBATIM)
  list(APPEND _made ${_out}/${_name}.gz)
endforeach()
add_custom_target(glyphmaze_install_data ALL DEPENDS ${_made})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS glyphmaze RUNTIME DESTINATION ${GLYPHMAZE_INSTALL_BINDIR})
install(FILES ${_out}/${GLYPHMAZE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_data}/icons/glyphmaze.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_out}/glyphmaze.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/examples/wsearch.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/glyphmaze/examples)
install(FILES ${GLYPHMAZE_BLOCKED_LISTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/glyphmaze/blocked)
install(FILES ${_data}/debian/copyright ${_out}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glyphmaze)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphmaze)
set(CPACK_PACKAGE_VENDOR "Glyphmaze developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search puzzle game")
# Lines of the long description stay under 80 characters; CPack puts the
# summary before them.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Pick a game, a named list of up to sixteen words, and the words are hidden"
       "in straight lines on a board of 15 by 15 letters. Select their letters in"
       "order with the mouse or the keyboard to find them; the fastest win is kept"
       "as the record. Games are written in the designer, and sample games come"
       "with the package.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${GLYPHMAZE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLYPHMAZE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLYPHMAZE_HOMEPAGE}")
# The package's dependencies are the libraries the binary links, as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (its dialogs' buttons) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
