// TEMPORARY stubs while the drawers are written
#include "pieces.h"
#include "work_list.h"
namespace artgen {
void DrawPropHair(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawPropHair
void DrawHairDeco(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawHairDeco
void DrawHat(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawHat
void DrawEars(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawEars
void DrawGlasses(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawGlasses
void DrawNeck(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawNeck
void DrawScarf(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawScarf
void DrawTail(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawTail
void DrawBackAcc(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawBackAcc
void DrawDeco(cairo_t*, const Figure&, std::string_view, int) {}  // STUB DrawDeco
void AddCareLibrary(WorkList&) {}  // STUB AddCareLibrary
void AddProps(WorkList&) {}  // STUB AddProps
void AddBackgrounds(WorkList&) {}  // STUB AddBackgrounds
void AddFrames(WorkList&) {}  // STUB AddFrames
void AddInterface(WorkList&) {}  // STUB AddInterface
void AddMatch3Tiles(WorkList&) {}  // STUB AddMatch3Tiles
void AddSkinToneIcons(WorkList&) {}  // STUB AddSkinToneIcons
void AddSounds(WorkList&) {}  // STUB AddSounds
}
