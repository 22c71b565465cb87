// JavaScript the game's C++ links against. SDL2's audio calls these helpers of Emscripten's by
// name; asking for them here brings them in (as Emscripten's own SDL port does).
mergeInto(LibraryManager.library, {
  twinkle_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  twinkle_sdl_helpers: function () {},
});
