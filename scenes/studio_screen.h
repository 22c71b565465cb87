#pragma once
// The dress-up screen of the "Studio" scene: the character on its room, the category bars
// over the item grid, the colour pickers, the view buttons, the coin display, the windows of
// the item buttons, and the shell's shared objects (sounds, menus, tutorial, banner, loading
// screen). Call it at the end of the Studio's builder, once "Canvas/UI" and "TamagoHandler"
// exist; docs/scene-map.md lists the paths of its controls.

#include "dressup/layout/studio_screen_parts.h"

namespace tw {

class Application;

// Answers what it built, for the builders that come after it (no setOutfit when it could not).
StudioScreenParts BuildStudioScreen(Application& app);
// The hide button and what it hides: built last, once every part it hides is there.
void BuildStudioHideUi(const StudioScreenParts& screen);
// The back key (`StudioBackKey` on "TamagoHandler"): built after everything it looks past.
void BuildStudioBackKey(Application& app);

}  // namespace tw
