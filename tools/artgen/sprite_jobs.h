#pragma once
#include <functional>
#include <string>

#include "work_list.h"

namespace artgen {

// Adds one picture with no icon of its own (interface sprites, tiles, palette entries).
void AddSprite(WorkList& list, const std::string& address, const std::string& sheet, int width, int height,
               std::function<void(cairo_t*)> draw);

// Picture "<folder><n>.png" with its icon "<iconFolder><n>.png", captioned n;
// the caller gives it its drawing.
PictureJob NumberedPicture(const std::string& folder, const std::string& iconFolder, int number,
                           const std::string& sheet, int width, int height, IconStyle icon);

// The caption of a sprite on its sheet: its file name without ".png".
std::string NameOf(const std::string& address);

}  // namespace artgen
