# vyr_layer(<target> [EXCLUDE <files>...] [SOURCES <files>...] [LIBS <libs>...])
# A static library of every .cpp/.h of the calling folder (or of SOURCES when
# given), with the folder as public include directory.
function(vyr_layer target)
  cmake_parse_arguments(A "" "" "EXCLUDE;SOURCES;LIBS" ${ARGN})
  if(A_SOURCES)
    set(src ${A_SOURCES})
  else()
    file(GLOB src CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(x ${A_EXCLUDE})
      list(REMOVE_ITEM src ${CMAKE_CURRENT_SOURCE_DIR}/${x})
    endforeach()
  endif()
  set(cpp ${src})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    # a layer still without sources
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${src})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
endfunction()

# vyr_add_test(<name> <sources>... LIBS <libs>...)
# One QtTest executable, registered with CTest, run offscreen.
function(vyr_add_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "LIBS" ${ARGN})
  add_executable(${name} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vyrtestsupport ${A_LIBS} Qt5::Test)
  target_compile_definitions(${name} PRIVATE VYR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  # QtTest's own bound on one test function (5 minutes) would end a long
  # function (the kill test under the sanitizers on a loaded machine) before
  # CTest's bound for the whole test does: CTest's is the one.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QTEST_FUNCTION_TIMEOUT=${A_TIMEOUT}000")
endfunction()

# vyr_add_bench(<name> <sources>... LIBS <libs>...): built with the tests, never run by CTest.
function(vyr_add_bench name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${name} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vyrtestsupport ${A_LIBS})
endfunction()

# vyr_add_fuzz(<name> <sources>... LIBS <libs>... [CORPUS dir]): a libFuzzer target.
function(vyr_add_fuzz name)
  cmake_parse_arguments(A "" "CORPUS" "LIBS" ${ARGN})
  add_executable(${name} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
