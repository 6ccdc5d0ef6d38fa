# The Debian package (cpack -G DEB in the build): the installed files, the man
# page compressed and the copyright and changelog where Debian expects them,
# the library dependencies found by dpkg-shlibdeps (from dpkg-dev).
set(CPACK_PACKAGE_NAME grainsize)
set(CPACK_PACKAGE_VENDOR "Grain-size laboratory")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grain-size analysis of sediment samples")
set(CPACK_PACKAGE_DESCRIPTION
"Reads the laboratory's sample files (cumulative frequency per whole-phi
class, as a particle counter reports them), corrects the finest class,
extends the fine tail to 13 phi (linear, exponential or the mean of both),
and computes the gravel, sand, silt and clay percentages, the verbal class,
modes, median, moment statistics and the graphic measures of Folk and Ward.
It shows and prints the reports, plots the curve in text and writes a
comma-separated result file, either in an operator's dialogue or in a batch
run over whole files.")
# Debian's names for the package file, its architecture and its section.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(GRAINSIZE_MAINTAINER "Grain-size laboratory <grainsize@lab.example.org>"
    CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GRAINSIZE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The package installs where the program was built to look for its example
# data: configure with -DCMAKE_INSTALL_PREFIX=/usr to make a package.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GRAINSIZE_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_GRAINSIZE_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_GRAINSIZE_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/debian_files.cmake)
set(CPACK_GENERATOR DEB)
include(CPack)
