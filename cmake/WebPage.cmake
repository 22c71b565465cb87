# The browser's program: twinkleling.js, .wasm and .data (what the first screen needs: the
# data tables, the pack's index and skin palette, the fonts). The rest of the pack is
# fetched by address as the game asks for it; ./web lays the page out in build/web/.
if(NOT TWINKLE_WEB_PACK OR NOT EXISTS ${TWINKLE_WEB_PACK}/index.json)
  message(FATAL_ERROR "the browser build needs -DTWINKLE_WEB_PACK=<a pack drawn by a native build>")
endif()
set(web ${PROJECT_SOURCE_DIR}/browser)
add_executable(twinkleling ${web}/main.cpp)
set_target_properties(twinkleling PROPERTIES OUTPUT_NAME twinkleling SUFFIX ".js")
target_link_libraries(twinkleling PRIVATE twinkle_game)
# EM_ASM's arguments are $0, $1...
set_source_files_properties(${web}/main.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)

# The faces the game's font chain asks for, where the system's font packages put them; the
# game finds them at the same places in the browser's memory.
set(web_fonts)
foreach(face Comfortaa-Regular.ttf Comfortaa-Bold.ttf DejaVuSans.ttf DejaVuSans-Bold.ttf)
  file(GLOB_RECURSE found /usr/share/fonts/*/${face})
  list(GET found 0 found)
  if(NOT found)
    message(FATAL_ERROR "the font ${face} is missing (tools/install-deps installs it)")
  endif()
  list(APPEND web_fonts "SHELL:--preload-file ${found}@${found}")
endforeach()
# The Japanese and Korean faces, cut down to the game's own characters (tools/web-font-subset).
if(NOT TWINKLE_WEB_FONTS)
  message(FATAL_ERROR "the browser build needs -DTWINKLE_WEB_FONTS=<the folder tools/web-font-subset made>")
endif()
foreach(face DroidSansFallbackFull.ttf NanumGothic.ttf NanumGothicBold.ttf)
  list(APPEND web_fonts "SHELL:--preload-file ${TWINKLE_WEB_FONTS}/${face}@/usr/share/fonts/subset/${face}")
  set_property(TARGET twinkleling APPEND PROPERTY LINK_DEPENDS ${TWINKLE_WEB_FONTS}/${face})
endforeach()

target_link_options(twinkleling PRIVATE
  -Oz  # the link's own optimisation: a smaller download for the same speed of the compiled code
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAXIMUM_MEMORY=2GB -sTOTAL_STACK=1MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -fexceptions
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall,UTF8ToString
  -sEXPORTED_FUNCTIONS=_main,_free,_twinkle_page_hidden,_twinkle_pack_arrived,_twinkle_inspect,_twinkle_progress_file_chosen
  "SHELL:--pre-js ${web}/pre.js" "SHELL:--js-library ${web}/library.js"
  # (SHELL: keeps CMake from merging the repeated option into one.)
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/index.json@/assets/index.json"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/Icones@/assets/Icones"
  # Read at once when a screen is built, not through the loader: the interface's own pictures,
  # the sounds, the start screen's room and its music. The other music follows in the
  # background, and so do the care mode's and the match-3's own (prefetch.json, browser/page.js).
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/UI@/assets/UI"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/Sounds@/assets/Sounds"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/Music/Menu.wav@/assets/Music/Menu.wav"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/Assets/Clothes/Background/2.png@/assets/Assets/Clothes/Background/2.png"
  "SHELL:--preload-file ${TWINKLE_WEB_PACK}/Assets/Clothes/DraggableIcons/DraggableShape/3.png@/assets/Assets/Clothes/DraggableIcons/DraggableShape/3.png"
  ${web_fonts})
set_property(TARGET twinkleling APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library.js ${TWINKLE_WEB_PACK}/index.json)
