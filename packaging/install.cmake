# The installed layout (FHS): the program file in bin/, its web library in
# lib/kordela/, the installation data in share/kordela/ (the program finds
# it from bin/../share/kordela),
# the menu entry, the software centres' metadata and the icons under share/.
# Nothing in it is written at run time: players' data and everything the
# program keeps lives in the user's folders.
include(GNUInstallDirs)

set(KORDELA_APP_ID example.kordela.miralo2)
set(KORDELA_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/kordela)
set(kordela_file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(kordela_folder_permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Manual pages and Debian's changelog are installed compressed, without a
# name or time stamp in the header, as dpkg and lintian expect.
function(kordela_compressed source compressed)
  add_custom_command(
    OUTPUT ${compressed}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${compressed}
    COMMAND gzip -9nf ${compressed}
    DEPENDS ${source}
    VERBATIM)
endfunction()

install(TARGETS kordela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The web library is compiled code: not under share/, but where the program
# looks for it from bin/ (see folderyBibliotekiStron).
install(TARGETS kordela_web LIBRARY DESTINATION lib/kordela PERMISSIONS ${kordela_file_permissions})
kordela_compressed(${CMAKE_CURRENT_LIST_DIR}/kordela.6 ${PROJECT_BINARY_DIR}/kordela.6)
add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/kordela.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/kordela.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 PERMISSIONS ${kordela_file_permissions})

# The sample installation without the program file and without what a
# developer's run of the program leaves in it (the update's staging and
# backup, the server messages).
install(DIRECTORY ${KORDELA_INSTALL_ROOT}/ DESTINATION ${KORDELA_DATA_DESTINATION}
  FILE_PERMISSIONS ${kordela_file_permissions}
  DIRECTORY_PERMISSIONS ${kordela_folder_permissions}
  PATTERN kordela EXCLUDE
  PATTERN ${CMAKE_SHARED_MODULE_PREFIX}kordela_web${CMAKE_SHARED_MODULE_SUFFIX} EXCLUDE
  PATTERN kordela_bcp EXCLUDE
  PATTERN kd2.cab EXCLUDE
  PATTERN .kd2-aktualizacja EXCLUDE
  PATTERN kom_pok.pok EXCLUDE
  PATTERN serwis.ini EXCLUDE)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KORDELA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications PERMISSIONS ${kordela_file_permissions})
configure_file(${CMAKE_CURRENT_LIST_DIR}/${KORDELA_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${KORDELA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KORDELA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo PERMISSIONS ${kordela_file_permissions})
install(DIRECTORY ${KORDELA_ICON_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
  FILE_PERMISSIONS ${kordela_file_permissions}
  DIRECTORY_PERMISSIONS ${kordela_folder_permissions})
