# The include check against small made-up trees, one file per case.
#   cmake -DCHECK=<check_include_order.cmake> -DWORK=<scratch folder> -P check_include_order_cases.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DCHECK=<check script> -DWORK=<scratch folder> -P check_include_order_cases.cmake")
endif()

set(failures 0)
set(case_number 0)

# Writes `file` with `line` as its third line into a fresh tree and runs the check on it:
# `expect` is "pass", or "fail" with `message` a part of what the check must say.
function(check_case file line expect message)
  math(EXPR number "${case_number} + 1")
  set(case_number ${number} PARENT_SCOPE)
  set(root "${WORK}/${number}")
  file(REMOVE_RECURSE "${root}")
  # studio/ is in the order but has no folder yet.
  file(WRITE "${root}/cmake/module-order.txt" "# lowest first\nplatform\ncatalogue\nshell\nstudio\ndressup\napp\n")
  file(WRITE "${root}/${file}" "// a case\n\n${line}\n\nint x = 0;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  set(wrong "")
  if(expect STREQUAL "pass" AND NOT status EQUAL 0)
    set(wrong "should pass")
  elseif(expect STREQUAL "fail" AND status EQUAL 0)
    set(wrong "should fail")
  elseif(expect STREQUAL "fail")
    string(FIND "${said}" "${message}" found)
    if(found EQUAL -1)
      set(wrong "should say: ${message}")
    endif()
  endif()
  if(wrong)
    message("case ${number}, ${file} with ${line}: ${wrong}\n${said}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

# Game folders.
check_case("catalogue/a.cpp" [[#include "platform/core/runtime.h"]] pass "")
check_case("catalogue/a.cpp" [[#include "catalogue/b.h"]] pass "")
check_case("dressup/a.cpp" [[#include "shell/b.h"]] pass "")
check_case("catalogue/a.cpp" [[#include "dressup/b.h"]] fail [[catalogue/a.cpp:3: includes "dressup/b.h": dressup sits above catalogue]])
check_case("catalogue/a.h" [[  #  include <shell/b.h>]] fail [[catalogue/a.h:3: includes "shell/b.h"]])
check_case("dressup/layout/a.cpp" [[#include "app/b.h"]] fail [[dressup/layout/a.cpp:3: includes "app/b.h": app sits above dressup]])
check_case("catalogue/a.cpp" [[#include "../dressup/b.h"]] fail [[catalogue/a.cpp:3: includes "dressup/b.h"]])
check_case("platform/core/a.h" [[#include "catalogue/b.h"]] fail [[platform/core/a.h:3: includes "catalogue/b.h": platform/ includes no game folder]])
check_case("catalogue/a.cpp" [[// #include "dressup/b.h" would reach up]] pass "")
check_case("catalogue/a.cpp" [[#include <nlohmann/json.hpp>]] pass "")
check_case("shell/a.cpp" [[#include "tests/support/temp_app.h"]] fail [[shell/a.cpp:3: game code includes the test file "tests/support/temp_app.h"]])
# Tests and benchmarks.
check_case("tests/catalogue/a_test.cpp" [[#include "support/studio_fixture.h"]] pass "")
check_case("tests/catalogue/a_test.cpp" [[#include "dressup/b.h"]] fail [[tests/catalogue/a_test.cpp:3: includes "dressup/b.h": dressup sits above catalogue]])
check_case("tests/platform/core/a_test.cpp" [[#include "shell/b.h"]] fail [[platform/ includes no game folder]])
check_case("tests/platform/core/a_test.cpp" [[#include "hook_recorder.h"]] pass "")
check_case("tests/support/fixture.h" [[#include "app/b.h"]] pass "")
check_case("tests/gadgets/a_test.cpp" [[#include "platform/core/runtime.h"]] fail [[tests/gadgets/ mirrors no game folder]])
check_case("bench/a.cpp" [[#include "app/b.h"]] pass "")
check_case("bench/a.cpp" [[#include "tests/support/temp_app.h"]] pass "")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${case_number} cases of the include check went wrong")
endif()
message(STATUS "${case_number} cases of the include check as expected")
