# The Debian package: in a Release build, `cpack -G DEB` packs what
# `cmake --install` installs under /usr. dpkg-shlibdeps works out the
# libraries it depends on.
set(FELLSTRIDE_PACKAGE_MAINTAINER "Fellstride developers <maintainers@fellstride.example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fellstride)
set(CPACK_PACKAGE_VENDOR "The Fellstride developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal training log")
set(CPACK_PACKAGE_DESCRIPTION
    "Fellstride records workouts (date, category, location, activity, distance,
duration, weather, heart rate, body weight, equipment, event, a custom field
and notes), lists them with filters and sorting, and totals them per week,
month and year with a chart. It imports GPX, TCX and FIT files and reads and
writes the data files of its handheld edition.
.
fellstride-cli prints the log and its statistics as CSV, checks a data file
and imports workouts without starting the program.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FELLSTRIDE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations of its buttons and dialogs, beside the program's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
