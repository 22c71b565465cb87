# The installed game: bin/twinkleling, its pack and tables in share/twinkleling (found from the
# binary's own place, so a moved install still works), a menu entry, the icon and AppStream
# metadata. `cpack` (./play --package) turns the same layout into a Debian package.
include(GNUInstallDirs)

install(TARGETS twinkleling RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TWINKLE_OUT}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twinkleling/data)
if(TARGET twinkle_assets)
  install(DIRECTORY ${TWINKLE_OUT}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/twinkleling/assets)
endif()
if(TARGET twinkle_icons)
  install(DIRECTORY ${TWINKLE_OUT}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/dist/twinkleling.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(TWINKLE_SCREENSHOTS play-start.png studio-doll.png studio-scene-editor.png care-kitchen.png)
list(TRANSFORM TWINKLE_SCREENSHOTS PREPEND ${PROJECT_SOURCE_DIR}/docs/screens/)
install(FILES ${TWINKLE_SCREENSHOTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/twinkleling/screenshots)
# The metadata names the screenshots where this install puts them, so it is written at install
# time, when the prefix (cmake --install --prefix, or the package's /usr) is known. A software
# centre wants web addresses: set TWINKLE_SCREENSHOT_URL to where they are published.
set(TWINKLE_SCREENSHOT_URL "" CACHE STRING "Web address of the folder of the game's published screenshots")
set(metainfo_template ${PROJECT_SOURCE_DIR}/dist/io.github.twinkleling.Twinkleling.metainfo.xml.in)
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(TWINKLE_SCREENSHOT_DIR \"${TWINKLE_SCREENSHOT_URL}\")
  if(NOT TWINKLE_SCREENSHOT_DIR)
    set(TWINKLE_SCREENSHOT_DIR \"file://\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/twinkleling/screenshots\")
  endif()
  configure_file(\"${metainfo_template}\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/io.github.twinkleling.Twinkleling.metainfo.xml\" @ONLY)
  message(STATUS \"Installing: .../metainfo/io.github.twinkleling.Twinkleling.metainfo.xml\")
")

# --- the Debian package ---------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinkleling)
set(CPACK_PACKAGE_VENDOR "Twinkleling")
set(CPACK_PACKAGE_CONTACT "Twinkleling <games@twinkleling.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress-up studio and baby care game")
set(CPACK_PACKAGE_DESCRIPTION "Dress an idol and a baby from hundreds of pieces, compose scenes and keep
pictures, and look after a baby of your own whose needs go on while the game is closed.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY twinkleling)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries come from dpkg-shlibdeps; the fonts are read by path, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-droid-fallback, fonts-nanum, fonts-dejavu-core")
include(CPack)
