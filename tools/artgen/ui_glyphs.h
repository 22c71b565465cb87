#pragma once
// Simple white glyphs for interface buttons, and the coin.
#include <cairo.h>

#include "colour.h"

namespace artgen {

enum class Glyph {
  SoundOn, SoundOff, Close, Back, Next, Home, Settings, Camera, Gallery, Share, Delete, Save, Zoom, Reset, Palette,
  Check, Star, Heart, Wheel, Gift, Map, Play, Bird, Plus, Minus, Flip, LayerUp, LayerDown, Text, Info, Bed, Fork,
  Bolt, Drop, Moon, Briefcase, Shop, Fridge, Doll, Pet, Download, Eye, EyeOff,
};

struct GlyphName {
  Glyph glyph;
  const char* name;
};
// Every glyph with the name of its icon file.
const GlyphName* AllGlyphs(int& count);

void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb colour);
void DrawCoin(cairo_t* cr, double cx, double cy, double r);

}  // namespace artgen
