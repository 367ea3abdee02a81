# Install rules: the program, its desktop entry and its icon in the standard
# places under the prefix (freedesktop menu and icon theme layout):
#   bin/tavrel
#   share/applications/tavrel.desktop
#   share/icons/hicolor/<N>x<N>/apps/tavrel.png for N = 32, 48, 256
#
# The entry has no Path= key: the desktop starts the program in its own
# working directory, normally the user's home folder, where the settings
# files live and the first start creates them.

include(GNUInstallDirs)

install(TARGETS tavrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tavrel.png)
endforeach()
