# The desktop entry is valid, and each file kind the program opens has a MIME
# type, from the shipped definitions or the system's, that the entry lists.
#   cmake -DSOURCE=... -DWORK=... -P DesktopTest.cmake

cmake_minimum_required(VERSION 3.25)

set(entry ${SOURCE}/packaging/tolvane.desktop)
execute_process(COMMAND desktop-file-validate ${entry} OUTPUT_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: status ${status}\n${said}")
endif()

file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/packaging/tolvane.xml DESTINATION ${WORK}/mime/packages)
# As the user's own data folder, so that the tool reports only problems.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK} update-mime-database ${WORK}/mime
                ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "update-mime-database: status ${status}\n${said}")
endif()

file(READ ${entry} content)
string(REGEX MATCH "\nMimeType=([^\n]*)" line "${content}")
set(listed "${CMAKE_MATCH_1}") # its ";" separators make it a list
file(READ ${WORK}/mime/globs2 shipped)
file(READ /usr/share/mime/globs2 system)
foreach(extension dpr dpk pas dfm inc)
  set(type "")
  foreach(globs IN ITEMS "${shipped}" "${system}")
    if(type STREQUAL "" AND globs MATCHES "\n[0-9]+:([^:\n]+):\\*\\.${extension}\n")
      set(type ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(type STREQUAL "" OR NOT type IN_LIST listed)
    message(FATAL_ERROR "*.${extension}: type '${type}' is not in the entry's MimeType (${listed})")
  endif()
endforeach()

# The entry starts the installed program and names the installed icon.
if(NOT content MATCHES "\nExec=tolvane %f\n" OR NOT content MATCHES "\nIcon=tolvane\n")
  message(FATAL_ERROR "the entry starts no \"tolvane %f\" or names no icon \"tolvane\"")
endif()
file(REMOVE_RECURSE ${WORK})
