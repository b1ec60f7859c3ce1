# The hardening builds, both made with clang: KORDELA_SANITIZE builds the
# program and its tests under AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding ends the process, so a test cannot pass over it); KORDELA_FUZZ
# adds the fuzz targets of tests/fuzz, which run under the same sanitizers.
option(KORDELA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
option(KORDELA_FUZZ "Build the libFuzzer targets of tests/fuzz (clang, with KORDELA_SANITIZE)" OFF)

if(KORDELA_SANITIZE OR KORDELA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KORDELA_SANITIZE and KORDELA_FUZZ need clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
endif()
if(KORDELA_FUZZ AND NOT KORDELA_SANITIZE)
  message(FATAL_ERROR "KORDELA_FUZZ needs KORDELA_SANITIZE: a fuzz run without the sanitizers misses most faults")
endif()

if(KORDELA_SANITIZE)
  # Whatever the build type: -O1 keeps the tests fast enough and the reports
  # exact, and line tables are all a report's stack needs.
  add_compile_options(-O1 -gline-tables-only)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# kordela_sanitize_programs(): every program of the build gets
# sanitizer_defaults.cpp, the settings its sanitizers start with. Called
# once, at the end of the top CMakeLists, when every program is defined.
function(kordela_sanitize_programs)
  if(NOT KORDELA_SANITIZE)
    return()
  endif()
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
