# The libFuzzer targets (tests/support/fuzz/) join a clang build of the game when libFuzzer
# links; with g++ they are left out quietly, and the corpora still run as ordinary tests.
include(CheckCXXSourceCompiles)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] TWINKLE_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(TWINKLE_HAS_LIBFUZZER)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support/fuzz ${CMAKE_BINARY_DIR}/fuzz)
  endif()
endif()
