# The engine's unit tests in the browser build: each tests/platform/<module>
# folder built with emscripten into tests_<module>.js (+ .wasm) for node, on
# GoogleTest compiled from Debian's sources (/usr/src/googletest, the
# googletest package). tests/web/unit.test.mjs runs them; the test files and
# tests the browser build leaves out are named with their reason in one list,
# tests/web/unit-skips.txt, which both read.

set(WW_GTEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${WW_GTEST_SOURCE}/googletest/src/gtest-all.cc)
  message(STATUS "no unit tests in the browser build: GoogleTest's sources are not in ${WW_GTEST_SOURCE} (scripts/deps-web.sh --tests installs googletest)")
  function(ww_web_unit_tests)
  endfunction()
  return()
endif()

# Built only when a unit test is: the game's page does not need it.
add_library(ww_web_gtest STATIC EXCLUDE_FROM_ALL
            ${WW_GTEST_SOURCE}/googletest/src/gtest-all.cc
            ${WW_GTEST_SOURCE}/googlemock/src/gmock-all.cc
            ${WW_GTEST_SOURCE}/googletest/src/gtest_main.cc)
target_include_directories(ww_web_gtest SYSTEM PUBLIC
                           ${WW_GTEST_SOURCE}/googletest/include ${WW_GTEST_SOURCE}/googlemock/include)
target_include_directories(ww_web_gtest PRIVATE ${WW_GTEST_SOURCE}/googletest ${WW_GTEST_SOURCE}/googlemock)
# Test code is compiled for a quick build, not a fast run (the engine's
# libraries under test stay optimised): -O1 halves the build's time.
set(WW_WEB_TEST_OPTIMISE -O1)
target_compile_options(ww_web_gtest PRIVATE -w ${WW_WEB_TEST_OPTIMISE})

# The test files left out: "<module> <tests/...cpp> <reason>" lines of the list.
set(WW_WEB_UNIT_SKIPS ${CMAKE_SOURCE_DIR}/tests/web/unit-skips.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WW_WEB_UNIT_SKIPS})
file(STRINGS ${WW_WEB_UNIT_SKIPS} ww_skip_lines REGEX "^[a-z_]+[ \t]+tests/[^ \t]+\\.cpp")
set(WW_WEB_LEFT_OUT_TESTS)
foreach(line ${ww_skip_lines})
  string(REGEX MATCH "tests/[^ \t]+\\.cpp" file ${line})
  list(APPEND WW_WEB_LEFT_OUT_TESTS ${CMAKE_SOURCE_DIR}/${file})
endforeach()

add_custom_target(web_unit_tests)

function(ww_web_unit_tests name dir lib)
  if(NOT dir MATCHES "^platform/")
    return()
  endif()
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(WW_WEB_LEFT_OUT_TESTS)
    list(REMOVE_ITEM tsrcs ${WW_WEB_LEFT_OUT_TESTS})
  endif()
  if(NOT tsrcs)
    return()
  endif()
  add_executable(tests_${name} EXCLUDE_FROM_ALL ${tsrcs})
  target_link_libraries(tests_${name} PRIVATE ${lib} ww_web_gtest)
  target_include_directories(tests_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(tests_${name} PRIVATE ${WW_WEB_TEST_OPTIMISE})
  # GoogleTest's headers parsed once for every test binary
  get_property(pch_owner GLOBAL PROPERTY WW_WEB_TEST_PCH)
  if(pch_owner)
    target_precompile_headers(tests_${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(tests_${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    set_property(GLOBAL PROPERTY WW_WEB_TEST_PCH tests_${name})
  endif()
  target_compile_definitions(tests_${name} PRIVATE WW_BINARY="${CMAKE_BINARY_DIR}/whirlwind"
                             WW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # node's own file system (the tests read the source tree and write temporary
  # folders), the exit code passed on, the game's WebGL 2 calls linked (never
  # made: node has no context), and no optimising pass at link: the libraries
  # are optimised already and a test binary is linked for one run.
  target_link_options(tests_${name} PRIVATE -O0 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2)
  add_dependencies(web_unit_tests tests_${name})
endfunction()
