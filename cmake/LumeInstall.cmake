# What `make install` puts in place: the two programs, the sample game as a game folder of its
# own, the manual pages and documents, and the desktop entry, icons and AppStream file that show
# the sample game in a desktop's menu and software centre.
include(GNUInstallDirs)

set(LUME_APP_ID org.lume.Lume)
set(LUME_SAMPLE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/lume/sample)

install(TARGETS lume lume-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sample game is built afresh whenever the tool or its sources have changed, in a folder of
# its own so nothing of an older build is installed with it. It takes a while, so it is built
# when it is installed rather than by every build.
set(sample_dir ${CMAKE_BINARY_DIR}/install-sample/sample)
set(sample_stamp ${CMAKE_BINARY_DIR}/install-sample/built)
file(GLOB sample_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/*)
add_custom_command(OUTPUT ${sample_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${sample_dir}
  COMMAND lume-tool sample ${sample_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${sample_stamp}
  DEPENDS lume-tool ${sample_sources}
  COMMENT "Building the sample game to install" VERBATIM)
add_custom_target(install_sample DEPENDS ${sample_stamp})
install(CODE "
  execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target install_sample
    RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR \"the sample game could not be built\")
  endif()")
# A game folder installed by the system is read-only: the game then keeps its saves and settings
# in the player's own folder.
install(DIRECTORY ${sample_dir}/ DESTINATION ${LUME_SAMPLE_INSTALL_DIR} USE_SOURCE_PERMISSIONS)

# The icon in the sizes of the hicolor theme, scaled down from one large drawing.
find_program(LUME_CONVERT convert REQUIRED)
add_executable(lume-icon-pam ${PROJECT_SOURCE_DIR}/dist/icon_pam.cpp)
target_link_libraries(lume-icon-pam PRIVATE lume_game)
target_include_directories(lume-icon-pam PRIVATE ${PROJECT_SOURCE_DIR})
lume_warnings(lume-icon-pam)
set(icon_dir ${CMAKE_BINARY_DIR}/install-icons)
set(icon_drawing ${icon_dir}/icon-1024.pam)
add_custom_command(OUTPUT ${icon_drawing}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND lume-icon-pam 1024 ${icon_drawing}
  DEPENDS lume-icon-pam VERBATIM)
set(icon_files)
foreach(size 16 32 48 64 128 256)
  set(icon ${icon_dir}/${size}/${LUME_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}
    # No time chunks, so the same drawing always gives the same file.
    COMMAND ${LUME_CONVERT} ${icon_drawing} -resize ${size}x${size} -strip
      -define png:exclude-chunks=date,time PNG32:${icon}
    DEPENDS ${icon_drawing} VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(install_icons ALL DEPENDS ${icon_files})

# The desktop entry starts the installed sample game with the installed program.
set(LUME_INSTALLED_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}/lume)
set(LUME_INSTALLED_SAMPLE ${CMAKE_INSTALL_FULL_DATADIR}/lume/sample)
configure_file(${PROJECT_SOURCE_DIR}/dist/${LUME_APP_ID}.desktop.in ${CMAKE_BINARY_DIR}/${LUME_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${LUME_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${LUME_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages name the installed documents and sample game.
foreach(page lume.6 lume-tool.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  string(REGEX REPLACE ".*\\." "man" section ${page})
  install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section})
endforeach()
file(GLOB lume_documents CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${lume_documents} DESTINATION ${CMAKE_INSTALL_DOCDIR})
