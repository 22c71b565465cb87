// JavaScript the game's C++ links against. SDL2's audio and browser/main.cpp's EM_ASM call
// these helpers of Emscripten's by name; asking for them here brings them in (as Emscripten's
// own SDL port does for the first two).
mergeInto(LibraryManager.library, {
  twinkle_js_helpers__deps: ['$autoResumeAudioContext', '$dynCall', '$stringToNewUTF8'],
  twinkle_js_helpers: function () {},
});
