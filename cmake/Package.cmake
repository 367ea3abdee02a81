# The Debian package of the program (`make package`, which runs CPack's DEB
# generator over the install rules of cmake/Install.cmake with the prefix
# /usr): build/package/tavrel_<version>_<arch>.deb.
#
# The libraries it needs are found by dpkg-shlibdeps from the executables;
# what the toolkit opens by name at run time, which shlibdeps cannot see, is
# named here: the platform plug-ins (the X11 and Wayland windows), and, as
# recommendations, the fonts the windows' Arial and MS Sans Serif fall back
# to and Qt's own translations for its dialogs.

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrel developers")
set(CPACK_PACKAGE_CONTACT "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "observing aid for Jupiter: central meridian, Great Red Spot and moons")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrel shows the planet Jupiter for a chosen date and time, or for the
present instant, in Universal Time or Central European mean or summer time:
the central meridian in System II, the Great Red Spot drawn where it stands
on a picture of the disk, the four Galilean moons and their shadows, a strip
diagram of the moons with their eclipses, Jupiter's rise, culmination and set
at the observer's site, its altitude and apparent diameter, and the sky
colour of the twilight.

It lists the night's events (transits, shadow transits, eclipses,
occultations and the spot's passages) in a table that can be printed or
exported to a calendar, animates the planet until something worth seeing
happens, turns or mirrors the view as a telescope shows it, and has a night
vision mode. The windows speak Italian or English.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tavrel/tavrel")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
