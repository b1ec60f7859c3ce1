# The Debian package, made by `cpack -G DEB` from the build that was tested:
# it packs the same installed layout as `cmake --install`, so no second
# build is needed. Depends: the libraries the program links are found by
# dpkg-shlibdeps (package_depends.cmake.in); the modules it only loads at
# run time (QML, the media backend's MP3 decoder, the font its texts are
# measured in) are listed here.
set(KORDELA_MAINTAINER "Zespół programu Kordela <kontakt@kordela.example>")
set(KORDELA_DEB_RELEASE 1)
set(KORDELA_DEB_VERSION ${PROJECT_VERSION}-${KORDELA_DEB_RELEASE})

# Debian's own files of the package: its changelog and its copyright.
set(KORDELA_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kordela)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
kordela_compressed(${PROJECT_BINARY_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.Debian)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
  DESTINATION ${KORDELA_DOC_DESTINATION} PERMISSIONS ${kordela_file_permissions})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kordela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół programu Kordela")
set(CPACK_PACKAGE_CONTACT ${KORDELA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory training for children, families and classes")
set(CPACK_PACKAGE_DESCRIPTION "Kordela - Miralo 2 trains memory through play, for children from about
six, their parents and whole classes: nineteen exercises on one desk, each
at five levels, with a learning level that adapts to the player. Several
people play on one computer, each with their own results; a teacher sees the
whole class at a glance. The program speaks Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORDELA_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORDELA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kordela.example")
# The compiled files whose libraries the package depends on.
set(KORDELA_PACKAGE_PROGRAMS "$<TARGET_FILE:kordela> $<TARGET_FILE:kordela_web>")
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake.in ${PROJECT_BINARY_DIR}/packaging/package_depends.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/package_depends.cmake
  INPUT ${PROJECT_BINARY_DIR}/packaging/package_depends.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/package_depends.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, gstreamer1.0-plugins-good, fonts-dejavu-core")
# The sounds are MP3 already: xz would save a tenth of the size for ten
# times the time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
