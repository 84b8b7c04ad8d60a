# What `cmake --install` lays out (GNUInstallDirs):
#   bin/   the programs; csw sits beside every program that loads the engine,
#          since the engine starts csw from its own program's folder
#   lib/   libTaprocore.so.44, found by the programs through $ORIGIN/../lib
#   share/ the desktop entry, its icon and the tape MIME types
# The runtime needs only the Runtime component; the unversioned library name
# and the C header are the Development component.
install(TARGETS Taprocore
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
install(FILES ${PROJECT_SOURCE_DIR}/include/taprocore.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)

# The programs.
set(taprolux_programs csw taprolux-cli)
if(TARGET Taprolux)
  list(APPEND taprolux_programs Taprolux)
endif()
install(TARGETS ${taprolux_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

if(TARGET Taprolux)
  set(desktop_folder ${PROJECT_SOURCE_DIR}/host/desktop)
  install(FILES ${desktop_folder}/taprolux.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
  install(FILES ${desktop_folder}/taprolux.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
  install(FILES ${desktop_folder}/taprolux-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME taprolux.xml COMPONENT Runtime)
endif()
