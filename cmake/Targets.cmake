# Targets are found by folder so that a new source file needs no CMake edit.

set(TWINKLE_OUT ${CMAKE_BINARY_DIR})

# Sanitized code is several times larger, and some thirty programs link the whole game: as
# shared libraries it is on disk once instead of in every test and benchmark.
if(TWINKLE_SANITIZE)
  set(TWINKLE_LIBRARY_TYPE SHARED)
else()
  set(TWINKLE_LIBRARY_TYPE STATIC)
endif()

# --- platform: the runtime every game component runs on -------------------
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
add_library(twinkle_platform ${TWINKLE_LIBRARY_TYPE} ${PLATFORM_SOURCES})
target_include_directories(twinkle_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(twinkle_platform PUBLIC twinkle_sanitize nlohmann_json::nlohmann_json fmt::fmt
  PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB Threads::Threads)
target_compile_definitions(twinkle_platform PUBLIC
  TWINKLE_VERSION="${PROJECT_VERSION}")

# --- the game: one library per folder, linked as cmake/module-order.txt says -----------
# Each folder's library links the libraries its line names, so a folder reaches only those;
# the include_order test checks the includes against the same file. A folder that does not
# exist yet, or has no source, is an interface library until its first source file appears.
include(${PROJECT_SOURCE_DIR}/cmake/module_graph.cmake)
twinkle_read_module_graph(${PROJECT_SOURCE_DIR}/cmake/module-order.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/module-order.txt)
set(game_libraries)
foreach(module IN LISTS TWINKLE_GRAPH_UNITS)
  if(module MATCHES "/" OR module STREQUAL "platform")
    continue()  # the platform's parts are one library, twinkle_platform
  endif()
  set(uses)
  foreach(use IN LISTS TWINKLE_GRAPH_USES_${module})
    list(APPEND uses twinkle_${use})
  endforeach()
  file(GLOB_RECURSE module_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${module}/*.cpp)
  list(REMOVE_ITEM module_sources ${PROJECT_SOURCE_DIR}/app/main.cpp)
  if(module_sources)
    add_library(twinkle_${module} ${TWINKLE_LIBRARY_TYPE} ${module_sources})
    target_link_libraries(twinkle_${module} PUBLIC ${uses})
  else()
    add_library(twinkle_${module} INTERFACE)
    target_link_libraries(twinkle_${module} INTERFACE ${uses})
  endif()
  list(APPEND game_libraries twinkle_${module})
endforeach()
# The whole game, for the executable, the tests and the benchmarks.
add_library(twinkle_game INTERFACE)
target_link_libraries(twinkle_game INTERFACE ${game_libraries})

# --- built-in data tables, copied beside the executable ---------------------
file(GLOB_RECURSE DATA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set(DATA_STAMP ${TWINKLE_OUT}/data.stamp)
add_custom_command(OUTPUT ${DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${TWINKLE_OUT}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${DATA_STAMP}
  DEPENDS ${DATA_FILES}
  COMMENT "Copying the game's data tables")
add_custom_target(twinkle_data ALL DEPENDS ${DATA_STAMP})

# --- the art and sound pack generator ---------------------------------------
# (The browser build takes the pack a native build drew.)
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/artgen/CMakeLists.txt AND NOT EMSCRIPTEN)
  add_subdirectory(tools/artgen)
endif()

# --- the game executable (the browser's is in cmake/WebPage.cmake) -----------
if(NOT EMSCRIPTEN)
  add_executable(twinkleling ${PROJECT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(twinkleling PRIVATE twinkle_game)
  add_dependencies(twinkleling twinkle_data)
  if(TARGET twinkle_assets)
    add_dependencies(twinkleling twinkle_assets)
  endif()
endif()

# --- tests: one executable per folder under tests/ ---------------------------
# tests/<folder>/ holds the tests of a game folder, tests/platform/<part>/ those of a part of
# the platform (test_platform_<part>); tests/support/ holds the fixtures they share.
if(TWINKLE_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)

  file(GLOB_RECURSE TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  if(TEST_SUPPORT_SOURCES)
    add_library(twinkle_test_support ${TWINKLE_LIBRARY_TYPE} ${TEST_SUPPORT_SOURCES})
    set(test_support_scope PUBLIC)
  else()
    add_library(twinkle_test_support INTERFACE)
    set(test_support_scope INTERFACE)
  endif()
  target_include_directories(twinkle_test_support ${test_support_scope} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(twinkle_test_support ${test_support_scope} twinkle_game GTest::gtest GTest::gmock)

  file(GLOB TEST_FOLDERS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/* ${PROJECT_SOURCE_DIR}/tests/platform/*)
  list(REMOVE_ITEM TEST_FOLDERS ${PROJECT_SOURCE_DIR}/tests/platform ${PROJECT_SOURCE_DIR}/tests/support)
  foreach(dir ${TEST_FOLDERS})
    if(IS_DIRECTORY ${dir})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${dir})
      string(REPLACE "/" "_" name ${relative})
      file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(test_sources)
        add_executable(test_${name} ${test_sources})
        target_link_libraries(test_${name} PRIVATE twinkle_test_support GTest::gtest_main)
        # Only tests read fixtures from the checkout; keeping the path out of the game's own
        # objects lets checkouts in different folders share compiled objects.
        target_compile_definitions(test_${name} PRIVATE TWINKLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        add_dependencies(test_${name} twinkle_data twinkleling)
        if(TARGET twinkle_assets)
          add_dependencies(test_${name} twinkle_assets)
        endif()
        gtest_discover_tests(test_${name} WORKING_DIRECTORY ${TWINKLE_OUT}
          PROPERTIES ENVIRONMENT "TWINKLE_BUILD_DIR=${TWINKLE_OUT}" DISCOVERY_TIMEOUT 60)
      endif()
    endif()
  endforeach()

  # Includes against the module order fail the suite; the check's own cases run beside it.
  add_test(NAME include_order
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/check_include_order.cmake)
  add_test(NAME include_order_cases
    COMMAND ${CMAKE_COMMAND} -DCHECK=${PROJECT_SOURCE_DIR}/cmake/check_include_order.cmake
      -DWORK=${CMAKE_BINARY_DIR}/include_order_cases -P ${PROJECT_SOURCE_DIR}/cmake/check_include_order_cases.cmake)

  # Every member of a component is in its field list (tools/fieldcheck), with the check's own cases.
  add_subdirectory(tools/fieldcheck)

  # A short seeded monkey over the three scenes, on the game binary itself (tools/monkey).
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME monkey_short
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/monkey --binary $<TARGET_FILE:twinkleling>
              --actions 300 --per-run 100 --seed 1)
    set_tests_properties(monkey_short PROPERTIES TIMEOUT 900)
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)

  # The package is of the release game, so it is built in a release folder of its own.
  if(TWINKLE_PACKAGE_TEST)
    add_test(NAME debian_package
      COMMAND ${PROJECT_SOURCE_DIR}/tools/package-test ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/../package)
    set_tests_properties(debian_package PROPERTIES TIMEOUT 2400)
  endif()

  # The browser version, built and played in Chromium; this build's game draws the pictures
  # the page is compared with (docs/web.md).
  if(TWINKLE_WEB_TEST)
    add_test(NAME browser
      COMMAND ${PROJECT_SOURCE_DIR}/tools/webtest/run --native $<TARGET_FILE:twinkleling>)
    set_tests_properties(browser PROPERTIES TIMEOUT 3000)
  endif()
endif()

# --- benchmarks: one program per file under bench/ --------------------------
if(TWINKLE_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
    foreach(src ${BENCH_SOURCES})
      get_filename_component(name ${src} NAME_WE)
      add_executable(bench_${name} ${src})
      target_link_libraries(bench_${name} PRIVATE twinkle_game benchmark::benchmark)
      add_dependencies(bench_${name} twinkle_data)
    endforeach()
  endif()
endif()
