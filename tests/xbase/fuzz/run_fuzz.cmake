# Runs the libFuzzer build for a fixed number of runs from the seed corpus;
# new inputs go to a scratch folder so the seeds stay as they were made.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=32768 -timeout=10 -malloc_limit_mb=256
          -rss_limit_mb=2048 -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fuzzer found a fault (exit ${result}); the input is in ${WORK}")
endif()
