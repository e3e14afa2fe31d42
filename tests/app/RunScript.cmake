# Runs the runner on a script and checks its exit code and output:
#   cmake -DRUNNER=... -DSCRIPT=... -DEXPECTED_CODE=... -DEXPECTED_TEXT=regex -P RunScript.cmake
execute_process(COMMAND ${RUNNER} --script ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED_TEXT}")
  message(FATAL_ERROR "output does not match '${EXPECTED_TEXT}':\n${out}${err}")
endif()
