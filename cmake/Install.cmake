# Install rules: the program, its desktop entry, its icon, its description
# for the software centre and its manual page in the standard places under
# the prefix (freedesktop menu, icon theme and AppStream layout):
#   bin/tavrel                                         (and bin/tavrel-events)
#   share/applications/tavrel.desktop
#   share/icons/hicolor/<N>x<N>/apps/tavrel.png        N = 16, 22, 24, 32, 48, 64, 128, 256
#   share/metainfo/io.github.tavrel.Tavrel.metainfo.xml
#   share/man/man1/tavrel.1.gz                         (and tavrel-events.1.gz)
#   share/man/it/man1/tavrel.1.gz                      (the Italian pages)
#   share/doc/tavrel/copyright, changelog.gz          (as Debian names them)
# The icon's sizes 32, 48 and 256 are the files kept in assets/; the others
# are drawn by the build for their size (assets/CMakeLists.txt).
#
# The entry starts `tavrel --data-folder`: the settings files live in the
# user's data folder (~/.local/share/Tavrel), where the first start creates
# them, not among the user's own files in the desktop's working directory.
# Started without the option, from a terminal or by `make run`, the program
# keeps them in its working directory.

include(GNUInstallDirs)

# Who answers for the package: the Maintainer of its control file and the
# signature of its changelog.
set(TAVREL_PACKAGE_MAINTAINER "The Tavrel developers <tavrel@users.noreply.github.com>"
    CACHE STRING "Name and address of the package's maintainer")

install(TARGETS tavrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command line of the night's events, where the build has it.
if(TARGET tavrel-events)
  install(TARGETS tavrel-events RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/io.github.tavrel.Tavrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tavrel.png)
endforeach()
foreach(size ${TAVREL_DRAWN_ICON_SIZES})
  install(FILES ${TAVREL_DRAWN_ICON_DIR}/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tavrel.png)
endforeach()

# Manual pages and the changelog compressed as Debian keeps them: gzip -9,
# without the file's name and time, so that the same source gives the same
# bytes.
find_program(TAVREL_GZIP gzip REQUIRED)
set(manual_pages tavrel)
if(TARGET tavrel-events)
  list(APPEND manual_pages tavrel-events)
endif()
set(compressed_dir ${CMAKE_BINARY_DIR}/compressed)
set(compressed_files)
# The English pages are the default ones (docs/man/), the Italian the
# localized ones (docs/man/it/, installed under man/it/man1), which man
# shows under an it_* locale.
foreach(language "" it)
  foreach(page ${manual_pages})
    if(language STREQUAL "")
      set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
      set(output_dir ${compressed_dir})
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(source ${PROJECT_SOURCE_DIR}/docs/man/${language}/${page}.1)
      set(output_dir ${compressed_dir}/${language})
      set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    set(output ${output_dir}/${page}.1.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${TAVREL_GZIP} -9 -n -c ${source} > ${output}
      DEPENDS ${source}
      COMMENT "Compressing the manual page ${language} ${page}(1)")
    list(APPEND compressed_files ${output})
    install(FILES ${output} DESTINATION ${destination})
  endforeach()
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/cmake/package/changelog.in ${compressed_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${compressed_dir}/changelog.gz
  COMMAND ${TAVREL_GZIP} -9 -n -c ${compressed_dir}/changelog > ${compressed_dir}/changelog.gz
  DEPENDS ${compressed_dir}/changelog
  COMMENT "Compressing the changelog")
list(APPEND compressed_files ${compressed_dir}/changelog.gz)
add_custom_target(tavrel_compressed_docs ALL DEPENDS ${compressed_files})

install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/copyright ${compressed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrel)
