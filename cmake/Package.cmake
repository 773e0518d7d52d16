# Where the game's files stand, in the build tree and installed, and the .deb package.
# The executable finds what ships with it (cmake/ShippedFiles.cmake) beside itself, so both trees
# keep them together.
set_target_properties(zorvan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(ZORVAN_APP_ID io.github.zorvan.Zorvan)
set(ZORVAN_HOME lib/zorvan)

install(TARGETS zorvan RUNTIME DESTINATION ${ZORVAN_HOME})
foreach(file source IN ZIP_LISTS ZORVAN_SHIPPED_FILES ZORVAN_SHIPPED_SOURCES)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${source} DESTINATION ${ZORVAN_HOME}/${folder})
endforeach()
# The launcher on the PATH is a relative link, so the installed tree can move as a whole.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${ZORVAN_HOME}/zorvan \"\${bin}/zorvan\" SYMBOLIC)
")

foreach(size icon IN ZIP_LISTS ZORVAN_ICON_SIZES ZORVAN_ICON_FILES)
  install(FILES ${icon}
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ZORVAN_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/${ZORVAN_APP_ID}.desktop
  DESTINATION share/applications)
configure_file(${PROJECT_SOURCE_DIR}/res/desktop/${ZORVAN_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${ZORVAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ZORVAN_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Zorvan developers <zorvan@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Disk-transfer puzzle game with an automatic solver")
set(CPACK_PACKAGE_DESCRIPTION
  "Move a stack of 3 to 12 disks from the left peg to the right peg with the mouse, one disk at a time and never onto a smaller one, or let the automatic solver play the remaining moves as an animation.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
