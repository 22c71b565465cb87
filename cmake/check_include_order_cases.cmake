# The include check against small made-up trees and graphs: one file or one graph per case.
#   cmake -DCHECK=<check_include_order.cmake> -DWORK=<scratch folder> -P check_include_order_cases.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DCHECK=<check script> -DWORK=<scratch folder> -P check_include_order_cases.cmake")
endif()

set(failures 0)
set(case_number 0)

# The graph every file case is checked against. studio/ has a line but no folder yet.
set(graph [[
# lowest first
platform:
catalogue: platform
shell: platform catalogue
studio: platform shell
dressup: platform catalogue shell
app: platform catalogue shell dressup
platform/log:
platform/storage: log
platform/core: log storage
platform/render: core
tests/platform/presentation: core render
]])

# Runs the check on a fresh tree of `graph_text` and one file: `expect` is "pass", or "fail"
# with `message` a part of what the check must say.
function(run_case label graph_text file text expect message)
  math(EXPR number "${case_number} + 1")
  set(case_number ${number} PARENT_SCOPE)
  set(root "${WORK}/${number}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/cmake/module-order.txt" "${graph_text}")
  file(WRITE "${root}/${file}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  string(REGEX REPLACE "[ \t\n]+" " " said_flat "${said}")  # CMake wraps its error text
  set(wrong "")
  if(expect STREQUAL "pass" AND NOT status EQUAL 0)
    set(wrong "should pass")
  elseif(expect STREQUAL "fail" AND status EQUAL 0)
    set(wrong "should fail")
  elseif(expect STREQUAL "fail")
    string(FIND "${said_flat}" "${message}" found)
    if(found EQUAL -1)
      set(wrong "should say: ${message}")
    endif()
  endif()
  if(wrong)
    message("case ${number}, ${label}: ${wrong}\n${said}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

# `file` with `line` as its third line, against the graph above.
macro(check_case file line expect message)
  run_case("${file} with ${line}" "${graph}" "${file}" "// a case\n\n${line}\n\nint x = 0;\n" ${expect} "${message}")
endmacro()

# A graph of `lines` ("|" between them) with one harmless file in it.
macro(check_graph_case lines expect message)
  string(REPLACE "|" "\n" graph_text "${lines}")
  run_case("the graph ${lines}" "${graph_text}\n" "catalogue/a.cpp" "int x = 0;\n" ${expect} "${message}")
endmacro()

# Game folders.
check_case("catalogue/a.cpp" [[#include "platform/core/runtime.h"]] pass "")
check_case("catalogue/a.cpp" [[#include "catalogue/b.h"]] pass "")
check_case("dressup/a.cpp" [[#include "shell/b.h"]] pass "")
check_case("catalogue/a.cpp" [[#include "dressup/b.h"]] fail [[catalogue/a.cpp:3: includes "dressup/b.h": catalogue does not use dressup]])
check_case("catalogue/a.h" [[  #  include <shell/b.h>]] fail [[catalogue/a.h:3: includes "shell/b.h"]])
check_case("dressup/layout/a.cpp" [[#include "app/b.h"]] fail [[dressup/layout/a.cpp:3: includes "app/b.h": dressup does not use app]])
check_case("catalogue/a.cpp" [[#include "../dressup/b.h"]] fail [[catalogue/a.cpp:3: includes "dressup/b.h"]])
check_case("platform/core/a.h" [[#include "catalogue/b.h"]] fail [[platform/core/a.h:3: includes "catalogue/b.h": platform/ includes no game folder]])
check_case("catalogue/a.cpp" [[// #include "dressup/b.h" would reach up]] pass "")
check_case("catalogue/a.cpp" [[#include <nlohmann/json.hpp>]] pass "")
check_case("shell/a.cpp" [[#include "tests/support/temp_app.h"]] fail [[shell/a.cpp:3: game code includes the test file "tests/support/temp_app.h"]])
# Only what a line names: app uses dressup, which uses shell, but studio is not app's to include.
check_case("app/a.cpp" [[#include "dressup/b.h"]] pass "")
check_case("app/a.cpp" [[#include "studio/b.h"]] fail [[app/a.cpp:3: includes "studio/b.h": app does not use studio]])
check_case("dressup/a.cpp" [[#include "studio/b.h"]] fail [[dressup does not use studio]])
# The platform's parts.
check_case("platform/core/a.cpp" [[#include "platform/storage/b.h"]] pass "")
check_case("platform/core/a.cpp" [[#include "platform/core/b.h"]] pass "")
check_case("platform/render/a.cpp" [[#include "platform/storage/b.h"]] fail [[platform/render/a.cpp:3: includes "platform/storage/b.h": render does not use storage]])
check_case("platform/storage/a.cpp" [[#include "platform/render/b.h"]] fail [[storage does not use render]])
check_case("platform/storage/a.cpp" [[#include "../core/b.h"]] fail [[platform/storage/a.cpp:3: includes "platform/core/b.h": storage does not use core]])
check_case("platform/audio/a.cpp" [[#include "platform/core/b.h"]] fail [[platform/audio/ has no line in cmake/module-order.txt]])
check_case("app/a.cpp" [[#include "platform/render/b.h"]] pass "")
check_case("platform/a.h" [[#include "platform/core/b.h"]] fail [[platform/a.h: platform/ keeps its files in its parts]])
# Tests and benchmarks.
check_case("tests/catalogue/a_test.cpp" [[#include "support/studio_fixture.h"]] pass "")
check_case("tests/catalogue/a_test.cpp" [[#include "dressup/b.h"]] fail [[tests/catalogue/a_test.cpp:3: includes "dressup/b.h": catalogue does not use dressup]])
check_case("tests/platform/core/a_test.cpp" [[#include "shell/b.h"]] fail [[platform/ includes no game folder]])
check_case("tests/platform/core/a_test.cpp" [[#include "platform/log/b.h"]] pass "")
check_case("tests/platform/core/a_test.cpp" [[#include "platform/render/b.h"]] fail [[tests/platform/core/a_test.cpp:3: includes "platform/render/b.h": core does not use render]])
check_case("tests/platform/core/a_test.cpp" [[#include "hook_recorder.h"]] pass "")
check_case("tests/platform/presentation/a_test.cpp" [[#include "platform/render/b.h"]] pass "")
check_case("tests/platform/presentation/a_test.cpp" [[#include "platform/storage/b.h"]] fail [[presentation does not use storage]])
check_case("tests/platform/gadgets/a_test.cpp" [[#include "platform/core/b.h"]] fail [[tests/platform/gadgets/ tests no part of the platform]])
check_case("tests/support/fixture.h" [[#include "app/b.h"]] pass "")
check_case("tests/gadgets/a_test.cpp" [[#include "platform/core/runtime.h"]] fail [[tests/gadgets/ mirrors no game folder]])
check_case("bench/a.cpp" [[#include "app/b.h"]] pass "")
check_case("bench/a.cpp" [[#include "tests/support/temp_app.h"]] pass "")

# The graph itself.
set(cases
  "platform:|catalogue: platform" pass ""
  "platform:|catalogue: platform # a comment" pass ""
  "platform:|app: catalogue|catalogue: platform" pass ""  # a line may come before those it uses
  "platform:|catalogue: platform shell|shell: platform catalogue" fail "round a cycle: catalogue -> shell -> catalogue"
  "platform:|catalogue: platform care|care: platform shell|shell: catalogue" fail "round a cycle: catalogue -> care -> shell -> catalogue"
  "platform:|catalogue: platform|platform/core: render|platform/render: core" fail "round a cycle: platform/core -> platform/render -> platform/core"
  "platform:|catalogue: catalogue" fail "catalogue names itself"
  "platform:|catalogue: platform wardrobe" fail "catalogue uses wardrobe, which is no game folder with a line"
  "platform:|catalogue: platform|platform/core: log" fail "platform/core uses log, which is no part of the platform with a line"
  "platform:|catalogue: platform|catalogue: platform" fail "catalogue has a line already"
  "platform:|catalogue platform" fail "not a line of the form"
  "# nothing" fail "names no folders"
)
while(cases)
  list(POP_FRONT cases lines expect message)
  check_graph_case("${lines}" ${expect} "${message}")
endwhile()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${case_number} cases of the include check went wrong")
endif()
message(STATUS "${case_number} cases of the include check as expected")
