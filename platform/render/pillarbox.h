#pragma once
// A landscape window shows the portrait game whole: the game is laid out on a 9 : 16 screen
// as high as the window, drawn in its middle, with the room's backdrop (the first picture of
// the frame, if it covers the game) widened over the sides and dimmed.
#include "platform/render/draw_list.h"

namespace tw {

// The width the game is laid out at in a window of width × height.
int GameWidthIn(int width, int height);
// Moves the game's `list` (drawn for a screen of gameWidth × height) to the middle of a target
// `targetWidth` wide, everything clipped to the game's part, the backdrop behind at the sides.
void Pillarbox(DrawList& list, int gameWidth, int targetWidth, int height);

}  // namespace tw
