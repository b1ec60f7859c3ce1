# The local web pages of the sample installation: the help (HELP/mi/), the
# about page (INFO/mi/) and the sources page (ZRODLA/). tools/pages/
# make_pages.py fills the hand-written pages with the version and with what
# it reads from docs/exercises.md, the exercises' language files and the
# word lists, and puts the shared style sheet beside each page.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KORDELA_PAGE_FOLDERS HELP/mi INFO/mi ZRODLA)
set(KORDELA_PAGES_SCRIPT ${PROJECT_SOURCE_DIR}/tools/pages/make_pages.py)

file(GLOB KORDELA_PAGE_TOOLS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pages/*.py)
file(GLOB KORDELA_PAGE_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/pages/*
  ${CMAKE_CURRENT_SOURCE_DIR}/LANG/pl/mi/opcje-*.ini
  ${CMAKE_CURRENT_SOURCE_DIR}/EXERCISES/ra/*.txt)

set(page_outputs)
foreach(folder IN LISTS KORDELA_PAGE_FOLDERS)
  file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.html)
  foreach(page IN LISTS pages)
    list(APPEND KORDELA_PAGE_INPUTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${page})
    list(APPEND page_outputs ${KORDELA_INSTALL_ROOT}/${folder}/${page})
  endforeach()
  list(APPEND page_outputs ${KORDELA_INSTALL_ROOT}/${folder}/kordela.css)
endforeach()

add_custom_command(
  OUTPUT ${page_outputs}
  COMMAND Python3::Interpreter ${KORDELA_PAGES_SCRIPT} ${PROJECT_SOURCE_DIR} ${KORDELA_INSTALL_ROOT}
          ${PROJECT_VERSION}
  DEPENDS ${KORDELA_PAGE_TOOLS} ${KORDELA_PAGE_INPUTS} ${PROJECT_SOURCE_DIR}/docs/exercises.md
  COMMENT "Making the help, about and sources pages"
  VERBATIM)
add_custom_target(sample_pages ALL DEPENDS ${page_outputs})
