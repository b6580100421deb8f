# Runs "tolvane-cli states", "render" and "print" on the sample web files,
# with the type taken from the extension and given by --type:
# cmake -DCLI=... -DFIXTURES=... -DWORK=... -P HighlightCli.cmake

# EXPECTED lists the lines (from 1) whose state word is not 0, as LINE:WORD.
function(expect_states expected)
  execute_process(COMMAND ${CLI} states ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "states ${ARGN}: exit status ${status}")
  endif()
  string(REPLACE "\n" ";" words "${out}")
  set(line 0)
  set(open "")
  foreach(word IN LISTS words)
    math(EXPR line "${line} + 1")
    if(NOT word STREQUAL "" AND NOT word STREQUAL "0")
      list(APPEND open "${line}:${word}")
    endif()
  endforeach()
  if(NOT open STREQUAL "${expected}")
    message(FATAL_ERROR "states ${ARGN}: ${open}, expected ${expected}")
  endif()
endfunction()

# Bit 31 and the kind bit: -2147483520 block comment, -2147483616 comment
# block, -2147483584 tag, -2147483632 script block; bit 31 alone for markup;
# -2147483616 "/*" for the universal colouring.
expect_states("9:-2147483520;15:-2147483616;20:-2147483584" ${FIXTURES}/page.html)
expect_states("15:-2147483648;20:-2147483648" ${FIXTURES}/page.html --type html)
expect_states("2:-2147483632;3:-2147483632;4:-2147483632;5:-2147483632;6:-2147483632;7:-2147483632;8:-2147483632;9:-2147483632;10:-2147483632;11:-2147483632;12:-2147483632;13:-2147483632;14:-2147483632;15:-2147483632;16:-2147483632;17:-2147483632;18:-2147483632"
              ${FIXTURES}/index.php)
expect_states("2:-2147483520" ${FIXTURES}/style.css)
expect_states("2:-2147483616" ${FIXTURES}/style.css --type uni)
expect_states("" ${FIXTURES}/style.css --type txt)

foreach(type web html uni)
  execute_process(COMMAND ${CLI} render ${FIXTURES}/page.html ${WORK}/page-${type}.png --type ${type}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/page-${type}.png)
    message(FATAL_ERROR "render --type ${type}: exit status ${status}")
  endif()
endforeach()
execute_process(COMMAND ${CLI} print ${FIXTURES}/index.php ${WORK}/index.pdf RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/index.pdf)
  message(FATAL_ERROR "print index.php: exit status ${status}")
endif()
