# Where the game's files stand, in the build tree and installed, and the .deb package.
# The executable finds what ships with it (cmake/ShippedFiles.cmake) beside itself, so both trees
# keep them together.
set_target_properties(zorvan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

zorvan_fact_string(kAppId ZORVAN_APP_ID)
install(TARGETS zorvan RUNTIME DESTINATION ${ZORVAN_HOME})
foreach(file source IN ZIP_LISTS ZORVAN_SHIPPED_FILES ZORVAN_SHIPPED_SOURCES)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${source} DESTINATION ${ZORVAN_HOME}/${folder})
endforeach()
# The command is a relative link, so the installed tree can move as a whole.
file(RELATIVE_PATH zorvan_link_target /${ZORVAN_COMMAND_DIR} /${ZORVAN_HOME}/zorvan)
install(CODE "
  set(commands \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORVAN_COMMAND_DIR}\")
  file(MAKE_DIRECTORY \"\${commands}\")
  file(CREATE_LINK ${zorvan_link_target} \"\${commands}/zorvan\" SYMBOLIC)
")
configure_file(${PROJECT_SOURCE_DIR}/res/man/zorvan.6.in ${CMAKE_BINARY_DIR}/zorvan.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zorvan.6 DESTINATION share/man/man6)

foreach(size icon IN ZIP_LISTS ZORVAN_ICON_SIZES ZORVAN_ICON_FILES)
  install(FILES ${icon}
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ZORVAN_APP_ID}.png)
endforeach()
# The menu entry, the software-centre file and the catalogues: po/CMakeLists.txt.
