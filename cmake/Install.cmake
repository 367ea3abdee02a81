# Install rules: the program, its desktop entry and its icon in the standard
# places under the prefix (freedesktop menu and icon theme layout):
#   bin/tavrel
#   share/applications/tavrel.desktop
#   share/icons/hicolor/<N>x<N>/apps/tavrel.png for N = 32, 48, 256
#
# The entry starts `tavrel --data-folder`: the settings files live in the
# user's data folder (~/.local/share/Tavrel), where the first start creates
# them, not among the user's own files in the desktop's working directory.
# Started without the option, from a terminal or by `make run`, the program
# keeps them in its working directory.

include(GNUInstallDirs)

install(TARGETS tavrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tavrel.png)
endforeach()
