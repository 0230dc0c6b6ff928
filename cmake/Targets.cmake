# The few kinds of target that the project is made of.

# brenzo_library(<name> [FOLDERS <folder>...] [LINKS <library>...] [PRIVATE_LINKS <library>...])
# A static library of every source below the folders (by default the current one), except programs' main.cpp.
function(brenzo_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;PRIVATE_LINKS" ${ARGN})
  _brenzo_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()

# brenzo_tests(<name> [FOLDERS <folder>...] [LINKS <library>...] [LABELS <label>...] [WINDOWED])
# A GoogleTest program of every source below the folders. One of the libraries provides main(). Each of its tests
# carries the labels, by which `ctest -L` picks a kind of test wherever it is declared. A WINDOWED test asks for an X
# display of its own (the resource `displays`) when CTest is given some, and then draws in a real window there.
function(brenzo_tests name)
  cmake_parse_arguments(ARG "WINDOWED" "" "FOLDERS;LINKS;LABELS" ${ARGN})
  set(properties TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_WINDOWED)
    list(APPEND properties RESOURCE_GROUPS displays:1)
  endif()
  _brenzo_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock)
  # Optimising test bodies takes far longer than it saves.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
endfunction()

# brenzo_tests_per_folder(<suffix> <library>... [LABELS <label>...] [WINDOWED])
# One test program, named <folder>-<suffix>, for each folder below the current one.
function(brenzo_tests_per_folder suffix)
  cmake_parse_arguments(ARG "WINDOWED" "" "LABELS" ${ARGN})
  set(windowed "")
  if(ARG_WINDOWED)
    set(windowed WINDOWED)
  endif()
  file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(TRANSFORM folders REPLACE "/.*" "")
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    brenzo_tests(${folder}-${suffix} FOLDERS ${folder} LINKS ${ARG_UNPARSED_ARGUMENTS} LABELS ${ARG_LABELS} ${windowed})
  endforeach()
endfunction()

function(_brenzo_sources result)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders .)
  endif()
  list(TRANSFORM folders APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folders})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

include(GoogleTest)
