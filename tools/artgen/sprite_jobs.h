#pragma once
#include <functional>
#include <string>

#include "work_list.h"

namespace artgen {

// Adds one picture with no icon of its own (interface sprites, tiles, palette entries).
void AddSprite(WorkList& list, const std::string& address, const std::string& sheet, int width, int height,
               std::function<void(cairo_t*)> draw);

// The caption of a sprite on its sheet: its file name without ".png".
std::string NameOf(const std::string& address);

}  // namespace artgen
