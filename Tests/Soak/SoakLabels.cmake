# Read by ctest after the discovered tests: the soak's lists that run for minutes carry the label
# SoakLong as well, which the test command runs in the normal build only (the sanitizer builds would
# take several times as long). They start before the short tests, so that the stage does not wait
# for one of them alone at its end, and get a time limit that holds on a busy machine.
foreach(test IN LISTS tests_Soak_TESTS)
  if(test MATCHES "^Lists/SoakThreadedSlowLists\\.")
    set_tests_properties("${test}" PROPERTIES LABELS "Soak;SoakLong" COST 10000 TIMEOUT 900)
  endif()
endforeach()
