#pragma once
// List texts: a catalogue list as the save file stores it, the records' text forms joined
// with "," ("118:doll:False,116:doll:True"). These are the readers and writers behind the
// save game's ConvertTo... and CheckIf...IsNull operations.
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_records.h"

namespace tw {

// Readers. Pieces split at "," and then ":", spaces removed from every part; a missing or
// empty number reads as 0, a missing category as "", the flag is set when its part
// contains "True". `wellFormed` (optional) turns false when a number is present but is not
// a 32-bit decimal integer, which the game never writes; such a number reads as 0.
OutfitList ReadOutfitListText(std::string_view text, bool* wellFormed = nullptr);
// An empty text is no list at all, for props and backgrounds.
std::optional<DragList> ReadDragListText(std::string_view text, bool* wellFormed = nullptr);
std::optional<BackgroundList> ReadBackgroundListText(std::string_view text, bool* wellFormed = nullptr);

// Writers: the joined text forms, "" for a missing or empty list.
std::string WriteListText(const OutfitList* list);
std::string WriteListText(const DragList* list);
std::string WriteListText(const BackgroundList* list);

}  // namespace tw
