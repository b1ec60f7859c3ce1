# The order of the rooms of src/, from the lowest. A source of a room may
# include headers of its own room and of the rooms before it, never of a
# later one; a test folder named after a room keeps to the same rule. Every
# project include names its room, so that the rule can be read off the line.
#
# Used by src/CMakeLists.txt at configure time, and run as a test:
#   cmake -DKORDELA_SOURCE_DIR=<repository> -P cmake/layers.cmake
cmake_policy(SET CMP0057 NEW)

set(KORDELA_ROOMS platform content players options online session ui desk teacher app)

# These rooms, and the session tests, run without widgets, movies or sound.
set(KORDELA_HEADLESS_ROOMS platform content players options online session)
set(KORDELA_WINDOW_HEADERS "<(QtWidgets/|QtQuick|QtQuickWidgets|QtMultimedia|QWidget|QQuick|QMedia|QAudio|QApplication|QLabel|QDialog)")
# platform's movie host, Qt Quick's backend choice and audio player are the
# adapters of movies and sound.
set(KORDELA_WINDOW_ADAPTERS movie movie_engine movie_host movie_sandbox movie_bridge keyboard_proxy quick_backend audio_player)

function(kordela_check_layers source_dir out_var)
  set(errors "")
  foreach(top src tests)
    foreach(room IN LISTS KORDELA_ROOMS)
      list(FIND KORDELA_ROOMS ${room} own_index)
      file(GLOB files ${source_dir}/${top}/${room}/*.h ${source_dir}/${top}/${room}/*.cpp)
      foreach(file IN LISTS files)
        file(RELATIVE_PATH shown ${source_dir} ${file})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
          if(line MATCHES "\"([a-z_]+)/[^\"]+\"")
            list(FIND KORDELA_ROOMS ${CMAKE_MATCH_1} used_index)
            if(used_index GREATER own_index)
              string(APPEND errors "  ${shown}: ${line} (${room} comes before ${CMAKE_MATCH_1})\n")
            endif()
          elseif(top STREQUAL "src" AND line MATCHES "\"[^\"/]+\"")
            string(APPEND errors "  ${shown}: ${line} (an include names its room)\n")
          endif()
          get_filename_component(stem ${file} NAME_WE)
          set(headless FALSE)
          if(top STREQUAL "src" AND room IN_LIST KORDELA_HEADLESS_ROOMS AND NOT stem IN_LIST KORDELA_WINDOW_ADAPTERS)
            set(headless TRUE)
          elseif(top STREQUAL "tests" AND room STREQUAL "session")
            set(headless TRUE)
          endif()
          if(headless AND line MATCHES "${KORDELA_WINDOW_HEADERS}")
            string(APPEND errors "  ${shown}: ${line} (${room} holds no windows, movies or sound)\n")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND KORDELA_SOURCE_DIR)
  kordela_check_layers(${KORDELA_SOURCE_DIR} errors)
  if(errors)
    message(FATAL_ERROR "Includes against the order of the rooms:\n${errors}")
  endif()
  message(STATUS "Every include keeps to the order of the rooms.")
endif()
