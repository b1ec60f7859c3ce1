# The exercise definition files reach the sample installation only in their
# enciphered form: each source EXERCISES/mi/NN.ini or dNN.ini (NN 01..19)
# becomes _NN.ini or _dNN.ini, made by the program's own enciphering. The
# glob is checked at every build, so sources added later are picked up.
file(GLOB KORDELA_EXERCISE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/EXERCISES/mi/*.ini)
list(FILTER KORDELA_EXERCISE_SOURCES INCLUDE REGEX "/d?(0[1-9]|1[0-9])\\.ini$")

set(KORDELA_EXERCISE_FOLDER ${KORDELA_INSTALL_ROOT}/EXERCISES/mi)
set(enciphered_files)
foreach(source IN LISTS KORDELA_EXERCISE_SOURCES)
  get_filename_component(name ${source} NAME)
  set(target ${KORDELA_EXERCISE_FOLDER}/_${name})
  add_custom_command(
    OUTPUT ${target}
    COMMAND encipher ${source} ${target}
    DEPENDS ${source} encipher
    COMMENT "Enciphering EXERCISES/mi/${name} into the sample installation"
    VERBATIM)
  list(APPEND enciphered_files ${target})
endforeach()

add_custom_target(sample_exercises ALL DEPENDS ${enciphered_files})
