# The browser build (emcmake cmake -DTWINKLE_WEB_DEPS=<prefix>): the libraries come from the
# prefix tools/web-deps builds, never from Emscripten's ports (they download) nor from its
# bundled SDL headers (an old compatibility set that would shadow SDL2's).
if(NOT TWINKLE_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DTWINKLE_WEB_DEPS=<prefix> (run tools/web-deps)")
endif()
get_filename_component(TWINKLE_WEB_DEPS "${TWINKLE_WEB_DEPS}" REALPATH)
list(APPEND CMAKE_FIND_ROOT_PATH ${TWINKLE_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${TWINKLE_WEB_DEPS})
set(TWINKLE_TESTS OFF)
set(TWINKLE_BENCH OFF)
# What libc++ 14 lacks is filled in by one header, seen by every file.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/platform/compat/compat.h" -sUSE_SDL=0 -fexceptions)
add_link_options(-sUSE_SDL=0)
# clang's own warnings on what the code means: '&' on booleans where branches would cost
# (hit_search), typeid of a dereferenced pointer (layout_group).
add_compile_options(-Wno-bitwise-instead-of-logical -Wno-potentially-evaluated-expression)
# libc++ 14 has coroutines only under std::experimental (platform/compat/compat.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(twinkle_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGV1}"
    INTERFACE_LINK_LIBRARIES "${ARGV2}")
endfunction()
set(web_lib ${TWINKLE_WEB_DEPS}/lib)
twinkle_web_library(PkgConfig::SDL2 "${TWINKLE_WEB_DEPS}/include/SDL2;${TWINKLE_WEB_DEPS}/include"
  "${web_lib}/libSDL2_ttf.a;${web_lib}/libSDL2_mixer.a;${web_lib}/libfreetype.a;${web_lib}/libSDL2.a")
twinkle_web_library(PNG::PNG "${TWINKLE_WEB_DEPS}/include" "${web_lib}/libpng16.a")
twinkle_web_library(ZLIB::ZLIB "${TWINKLE_WEB_DEPS}/include" "${web_lib}/libz.a")
twinkle_web_library(Threads::Threads "" "")
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)

include(cmake/Targets.cmake)
include(cmake/WebPage.cmake)
