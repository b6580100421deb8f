# Runs "tolvane-cli form2text" on a binary form, a text form and a damaged
# form: cmake -DCLI=... -DFIXTURES=... -DWORK=... -P Form2TextCli.cmake
function(expect_output file expected_file)
  execute_process(COMMAND ${CLI} form2text ${file} OUTPUT_FILE ${WORK}/form2text.out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "form2text ${file}: exit status ${status}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/form2text.out ${expected_file} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "form2text ${file}: output differs from ${expected_file}")
  endif()
endfunction()

expect_output(${FIXTURES}/FormReaderOracle1.dfm ${FIXTURES}/FormReaderOracle1.txt)
expect_output(${FIXTURES}/FormReaderOracle1.txt ${FIXTURES}/FormReaderOracle1.txt)

# The first 40 bytes of a form: cut inside a property value.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${FIXTURES}/FormReaderOracle1.dfm ${WORK}/cut.dfm)
execute_process(COMMAND truncate -s 40 ${WORK}/cut.dfm)
execute_process(COMMAND ${CLI} form2text ${WORK}/cut.dfm RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 2 OR NOT error MATCHES "damaged form at offset 39")
  message(FATAL_ERROR "damaged form: status ${status}, message ${error}")
endif()
