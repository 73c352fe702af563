# No length written as a number in the QML of src/ outside its sizes files.
add_executable(qml_sizes_tests ${CMAKE_CURRENT_LIST_DIR}/QmlSizesTest.cpp)
target_link_libraries(qml_sizes_tests PRIVATE GTest::gtest_main)
target_compile_definitions(qml_sizes_tests PRIVATE GS_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
add_test(NAME qml_sizes_tests COMMAND qml_sizes_tests)
