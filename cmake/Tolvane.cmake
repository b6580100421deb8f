# Project-wide compiler settings and the helpers every subsystem uses.

add_compile_options(-Wall -Wextra)
if(TOLVANE_WERROR)
  add_compile_options(-Werror)
endif()
if(TOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds the listed subdirectories in the order given. A listed folder without
# a CMakeLists.txt stops the configure step: skipping it would build a program
# that silently lacks a part.
function(tolvane_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt is missing")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# tolvane_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One test executable, run by ctest on the offscreen platform with private,
# temporary settings and data folders (the test main sets those up).
function(tolvane_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tolvane_test_main ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  tolvane_test_environment(${name})
endfunction()

# The environment of every test, including those that run a program of the
# build through a script: the offscreen platform, leak detection with the
# suppressions for system libraries, and stack traces for undefined behaviour.
function(tolvane_test_environment name)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1"
    TIMEOUT 600)
endfunction()

# tolvane_add_bench(NAME SOURCES a.cpp LIBS lib1)
function(tolvane_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE tolvane_bench_main ${B_LIBS})
endfunction()
