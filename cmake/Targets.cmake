# Targets are found by folder so that a new source file needs no CMake edit.

set(TWINKLE_OUT ${CMAKE_BINARY_DIR})

# --- platform: the runtime every game component runs on -------------------
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
add_library(twinkle_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(twinkle_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(twinkle_platform PUBLIC twinkle_sanitize nlohmann_json::nlohmann_json fmt::fmt
  PkgConfig::SDL2 PNG::PNG Threads::Threads)
target_compile_definitions(twinkle_platform PUBLIC
  TWINKLE_VERSION="${PROJECT_VERSION}"
  TWINKLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# --- the game: one folder per subsystem, plus the scene builders ------------
set(GAME_FOLDERS catalogue dressup studio screenshots care rewards localisation ads shell scenes)
set(GAME_SOURCES)
foreach(folder ${GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)
add_library(twinkle_game STATIC ${GAME_SOURCES} ${APP_SOURCES})
target_link_libraries(twinkle_game PUBLIC twinkle_platform)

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
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/artgen/CMakeLists.txt)
  add_subdirectory(tools/artgen)
endif()

# --- the game executable ----------------------------------------------------
add_executable(twinkleling ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(twinkleling PRIVATE twinkle_game)
add_dependencies(twinkleling twinkle_data)
if(TARGET twinkle_assets)
  add_dependencies(twinkleling twinkle_assets)
endif()

# --- tests: one executable per folder under tests/ ---------------------------
if(TWINKLE_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB TEST_FOLDERS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/*)
  foreach(dir ${TEST_FOLDERS})
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(test_sources)
        add_executable(test_${name} ${test_sources})
        target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(test_${name} PRIVATE twinkle_game GTest::gtest GTest::gtest_main GTest::gmock)
        add_dependencies(test_${name} twinkle_data twinkleling)
        if(TARGET twinkle_assets)
          add_dependencies(test_${name} twinkle_assets)
        endif()
        gtest_discover_tests(test_${name} WORKING_DIRECTORY ${TWINKLE_OUT}
          PROPERTIES ENVIRONMENT "TWINKLE_BUILD_DIR=${TWINKLE_OUT}" DISCOVERY_TIMEOUT 60)
      endif()
    endif()
  endforeach()
  # A short seeded monkey over both scenes, on the game binary itself (tools/monkey).
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME monkey_short
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/monkey --binary $<TARGET_FILE:twinkleling>
              --actions 300 --per-run 100 --seed 1)
    set_tests_properties(monkey_short PROPERTIES TIMEOUT 900)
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
