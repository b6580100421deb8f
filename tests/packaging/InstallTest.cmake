# Installs the build into a fresh prefix and uses it as an installed system
# would: every file in its place and nothing else, and the installed
# companion finding its language library in the prefix, also after the
# prefix has moved.
#   cmake -DBUILD=... -DWORK=... -DFIXTURE=... -P InstallTest.cmake

cmake_minimum_required(VERSION 3.25)

set(installed
  bin/tolvane
  bin/tolvane-cli
  lib/tolvane/ConsoleStay
  lib/tolvane/fpc-delphi
  lib/tolvane/libwordsde.so
  lib/tolvane/libwordsen.so
  share/applications/tolvane.desktop
  share/doc/tolvane/changelog.gz
  share/doc/tolvane/copyright
  share/icons/hicolor/scalable/apps/tolvane.svg
  share/lintian/overrides/tolvane
  share/man/man1/tolvane-cli.1.gz
  share/man/man1/tolvane.1.gz
  share/mime/packages/tolvane.xml
  share/tolvane/Format.ini
  share/tolvane/default.cfg)

# Runs the companion of PREFIX with ARGN in an empty home, so that no file
# of the person running the test takes part; sets OUT, ERR and STATUS.
function(run_cli prefix)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data
            XDG_CONFIG_HOME=${WORK}/home/config ${prefix}/bin/tolvane-cli ${ARGN}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
  set(STATUS "${status}" PARENT_SCOPE)
endfunction()

function(expect_cli prefix expected)
  run_cli(${prefix} ${ARGN})
  if(NOT STATUS EQUAL 0 OR NOT OUT STREQUAL expected)
    message(FATAL_ERROR "tolvane-cli ${ARGN}: status ${STATUS}\n${OUT}${ERR}\nexpected:\n${expected}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
set(prefix ${WORK}/first/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install: status ${status}")
endif()

file(GLOB_RECURSE found RELATIVE ${prefix} ${prefix}/*)
list(SORT found)
list(SORT installed)
if(NOT found STREQUAL installed)
  string(REPLACE ";" "\n  " found "${found}")
  message(FATAL_ERROR "installed files:\n  ${found}")
endif()

# The runner is installed runnable: without arguments it says how to call it.
execute_process(COMMAND ${prefix}/lib/tolvane/ConsoleStay ERROR_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT usage MATCHES "usage: ConsoleStay")
  message(FATAL_ERROR "installed ConsoleStay: status ${status}, ${usage}")
endif()

expect_cli(${prefix} "Ok\n" string 1001)
expect_cli(${prefix} "Suche beendet.\n" string 21310 --lang de)
expect_cli(${prefix}
  "${FIXTURE}/Greeter.pas\t1\t\n${FIXTURE}/Main.pas\t1\t${FIXTURE}/Main.dfm\n"
  units ${FIXTURE}/Hello.dpr)

# A moved prefix still finds its libraries, and only in itself.
file(RENAME ${WORK}/first ${WORK}/moved)
set(prefix ${WORK}/moved/usr)
expect_cli(${prefix} "Ok\n" string 1001)
file(REMOVE ${prefix}/lib/tolvane/libwordsen.so)
run_cli(${prefix} string 1001)
if(NOT STATUS EQUAL 1 OR NOT ERR MATCHES "${prefix}/lib/tolvane/libwordsen.so")
  message(FATAL_ERROR "without its library: status ${STATUS}\n${OUT}${ERR}")
endif()
file(REMOVE_RECURSE ${WORK})
