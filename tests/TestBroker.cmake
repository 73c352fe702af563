# A real RabbitMQ on loopback for the tests that need one: CTest starts it before them and stops
# it after them, by PID. If it cannot start, the start test fails with the reason and the tests
# that need it do not pass.
set(GS_TEST_BROKER_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/test-broker.sh)
set(GS_TEST_BROKER_DIR ${CMAKE_BINARY_DIR}/test-broker)

add_test(NAME test_broker_start COMMAND bash ${GS_TEST_BROKER_SCRIPT} start ${GS_TEST_BROKER_DIR} --fresh)
add_test(NAME test_broker_stop COMMAND bash ${GS_TEST_BROKER_SCRIPT} stop ${GS_TEST_BROKER_DIR})
set_tests_properties(test_broker_start PROPERTIES FIXTURES_SETUP broker)
set_tests_properties(test_broker_stop PROPERTIES FIXTURES_CLEANUP broker)

# Only the file that runs it is told where the script is, so the support library's precompiled headers
# keep the flags of the test programs that reuse them.
set_source_files_properties(support/TestBroker.cpp PROPERTIES
  COMPILE_DEFINITIONS GS_TEST_BROKER_SCRIPT="${GS_TEST_BROKER_SCRIPT}")

# Marks a test program as needing the broker; it finds it through GS_TEST_BROKER_DIR.
function(gs_use_broker name)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED broker)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "GS_TEST_BROKER_DIR=${GS_TEST_BROKER_DIR}")
endfunction()
