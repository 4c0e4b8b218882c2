# Runs a gtest program as one ctest test that passes only when every test the program holds for
# this run has run and passed: a program that ends early, whatever its exit code (a test that
# calls exit or _exit, a watcher that ends the process, a crash), fails, as does one whose report
# lacks a test or names one that failed.
#
#   cmake -DPROGRAM=<test program> -DREPORT=<json file> -P run_gtest_program.cmake
#
# The tests this run holds are those the program lists (--gtest_list_tests, which honours
# GTEST_FILTER but not sharding) less the disabled ones, and of those, under gtest's sharding
# (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), the ones whose place among them, counted from 0,
# leaves GTEST_SHARD_INDEX over GTEST_TOTAL_SHARDS: gtest's own rule. gtest writes its report
# (--gtest_output=json) only once every selected test is over, with each one's status; a report
# left from an earlier run is removed first. The program's own output goes through as it comes,
# so ctest --output-on-failure still shows it.
cmake_minimum_required(VERSION 3.19)  # string(JSON)

if(NOT PROGRAM OR NOT REPORT)
  message(FATAL_ERROR "usage: cmake -DPROGRAM=<test program> -DREPORT=<json file> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(program_name "${PROGRAM}" NAME)

# The listing: the program only starts and names its tests, so leak detection (under the
# sanitizers) has nothing to look for.
set(saved_asan "$ENV{ASAN_OPTIONS}")
if(saved_asan)
  set(ENV{ASAN_OPTIONS} "${saved_asan}:detect_leaks=0")
endif()
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed)
set(ENV{ASAN_OPTIONS} "${saved_asan}")
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${program_name} could not list its tests (${listed}):\n${listing}${listing_errors}")
endif()

set(total_shards 1)
set(shard_index 0)
if(DEFINED ENV{GTEST_TOTAL_SHARDS} AND DEFINED ENV{GTEST_SHARD_INDEX})
  set(total_shards "$ENV{GTEST_TOTAL_SHARDS}")
  set(shard_index "$ENV{GTEST_SHARD_INDEX}")
endif()

# "Suite." lines, then "  Test" lines (a parameterised one followed by "  # GetParam() = ...").
set(expected "")
set(place 0)
set(suite "")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    set(name "${CMAKE_MATCH_1}")
    if(suite MATCHES "(^|/)DISABLED_" OR name MATCHES "^DISABLED_")
      continue()
    endif()
    math(EXPR shard "${place} % ${total_shards}")
    if(shard EQUAL shard_index)
      list(APPEND expected "${suite}.${name}")
    endif()
    math(EXPR place "${place} + 1")
  endif()
endforeach()

file(REMOVE "${REPORT}")
get_filename_component(report_dir "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${report_dir}")
execute_process(COMMAND "${PROGRAM}" --gtest_brief=1 "--gtest_output=json:${REPORT}"
                RESULT_VARIABLE code)

set(problems "")
if(NOT code EQUAL 0)
  string(APPEND problems "${program_name} ended with ${code}\n")
endif()
set(reported "")
set(skipped "")
if(NOT EXISTS "${REPORT}")
  string(APPEND problems "${program_name} wrote no report: it ended before its tests were all over\n")
else()
  file(READ "${REPORT}" report)
  string(JSON suites ERROR_VARIABLE bad LENGTH "${report}" testsuites)
  if(bad)
    string(APPEND problems "${program_name}'s report cannot be read: ${bad}\n")
    set(suites 0)
  endif()
  math(EXPR last_suite "${suites} - 1")
  foreach(s RANGE ${last_suite})
    if(suites EQUAL 0)
      break()
    endif()
    string(JSON suite_json GET "${report}" testsuites ${s})
    string(JSON suite GET "${suite_json}" name)
    string(JSON tests LENGTH "${suite_json}" testsuite)
    math(EXPR last_test "${tests} - 1")
    foreach(t RANGE ${last_test})
      if(tests EQUAL 0)
        break()
      endif()
      string(JSON test_json GET "${suite_json}" testsuite ${t})
      string(JSON name GET "${test_json}" name)
      string(JSON status GET "${test_json}" status)
      string(JSON result GET "${test_json}" result)
      string(JSON failures ERROR_VARIABLE none LENGTH "${test_json}" failures)
      if(none)
        set(failures 0)
      endif()
      if(NOT status STREQUAL "RUN")
        continue()  # filtered out or disabled
      endif()
      list(APPEND reported "${suite}.${name}")
      if(failures GREATER 0)
        string(APPEND problems "${suite}.${name} failed\n")
      elseif(result STREQUAL "SKIPPED")
        list(APPEND skipped "${suite}.${name}")
      elseif(NOT result STREQUAL "COMPLETED")
        string(APPEND problems "${suite}.${name} ended as ${result}\n")
      endif()
    endforeach()
  endforeach()
  foreach(test IN LISTS expected)
    if(NOT test IN_LIST reported)
      string(APPEND problems "${test} was not run\n")
    endif()
  endforeach()
  foreach(test IN LISTS reported)
    if(NOT test IN_LIST expected)
      string(APPEND problems "${test} ran but is not among the tests listed for this run\n")
    endif()
  endforeach()
endif()

list(LENGTH expected expected_count)
list(LENGTH reported reported_count)
if(problems)
  message(FATAL_ERROR "${program_name}: ${reported_count} of its ${expected_count} tests "
                      "reported run; not passed:\n${problems}")
endif()
if(skipped)
  list(JOIN skipped ", " skipped_names)
  message(STATUS "${program_name}: skipped (their reasons above): ${skipped_names}")
endif()
message(STATUS "${program_name}: all ${expected_count} tests run and passed")
