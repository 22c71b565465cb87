// Things worn on the head: PropHair (bows, crowns, ears on a band), the care
// baby's Hat, HairDeco and Ears.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"

namespace artgen {
namespace {

// The lists further down refer to these by name, so their order here is free. A new value needs
// its own case in DrawThing, which has no default and would draw nothing, and an entry in a list
// to be picked.
enum class HeadThing {
    BigBow,
    FlowerCrown,
    Tiara,
    CatEars,
    BunnyEars,
    StarClips,
    Beret,
    Halo,
    Headband,
    DevilHorns,
    BearEars,
    StrawberryClip,
    Beanie,
    Cap,
    PartyHat,
    Bonnet,
    SunHat,
    WitchHat,
    TopHat,
    Crown,
    ChefHat,
    SantaHat,
    EarMuffs,
    HeartClip,
    FoxEars,
    MouseEars,
    PuppyEars,
    ElfEars,
};

struct HeadFrame {
    double cx, top, rx, ry, hy;  // axis, top of the hair, head radii, head centre
};

// The top is taken as 22 above the skull. Since y grows downwards, h.top plus a number moves
// towards the face and h.top minus a number rises above the hair.
HeadFrame FrameOf(const Figure& f) { return {f.cx, f.head.y - f.headRy - 22, f.headRx, f.headRy, f.head.y}; }

// Spread places the ears as a fraction of the head's half width, and lean is an angle in radians.
// For pointed ears w is half the width at the base; for round ones it is the radius.
void PairOfEars(cairo_t* cr, const HeadFrame& h, Rgb outer, Rgb inner, double w, double len, double spread, double lean,
                bool round) {
    for (int side : {-1, 1}) {
        // Ends up 4 below the top of the skull, so the ear's foot is set into the hair and does
        // not float above it.
        const Point base{h.cx + side * h.rx * spread, h.top + 26};
        cairo_save(cr);
        cairo_translate(cr, base.x, base.y);
        // Rotating after the translate turns the ear about its own foot. Multiplying by side makes
        // both lean outwards.
        cairo_rotate(cr, side * lean);
        if (round)
            Circle(cr, 0, -len * 0.45, w);
        else
            SmoothClosed(cr, {{-w, 10}, {-w * 0.4, -len * 0.7}, {0, -len}, {w * 0.4, -len * 0.7}, {w, 10}}, 0.6);
        DrawShape(cr, Plain(outer));
        // Still inside the same transform, so the inner ear follows the outer one's position and
        // lean.
        if (round)
            Circle(cr, 0, -len * 0.45, w * 0.55);
        else
            SmoothClosed(
                cr, {{-w * 0.5, 4}, {-w * 0.2, -len * 0.6}, {0, -len * 0.8}, {w * 0.2, -len * 0.6}, {w * 0.5, 4}}, 0.6);
        SetColour(cr, inner, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Band(cairo_t* cr, const HeadFrame& h, Rgb colour) {
    // Keeps the arc from being joined by a line to an earlier point.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, h.cx, h.hy - 4);
    cairo_scale(cr, h.rx + 12, h.ry + 20);
    // Spans the top of the head evenly, 0.38 pi to each side of the highest point at 1.5 pi.
    cairo_arc(cr, 0, 0, 1, kPi * 1.12, kPi * 1.88);
    // Restored before stroking, because the path keeps its scaled shape while the pen goes back to
    // an even width. Stroking under the scale would stretch the line enormously.
    cairo_restore(cr);
    StrokeOutlined(cr, colour, 8, 2.5);
}

// A hat brim and crown sitting on the hair.
void HatShape(cairo_t* cr, const HeadFrame& h, double crownW, double crownH, double brimW, double tilt,
              const Paint& paint, Rgb band) {
    cairo_save(cr);
    // The origin is the line where the hat rests, so the crown extends into negative y and the
    // tilt turns everything about that point.
    cairo_translate(cr, h.cx, h.top + 30);
    cairo_rotate(cr, tilt);
    // A brimW of 0 leaves the brim out. It is a half width, unlike crownW, which is the full
    // width. The brim goes first so that the crown covers its middle.
    if (brimW > 0) {
        Ellipse(cr, 0, 0, brimW, brimW * 0.16);
        DrawShape(cr, paint);
    }
    RoundedRect(cr, -crownW / 2, -crownH, crownW, crownH + 6, crownW * 0.28);
    DrawShape(cr, paint);
    // Runs from 16 to 2 above the resting line, so the band stays just over the brim.
    RoundedRect(cr, -crownW / 2, -16, crownW, 14, 5);
    DrawShape(cr, Plain(band, 2));
    cairo_restore(cr);
}

void DrawThing(cairo_t* cr, const Figure& f, HeadThing thing, const Look& look) {
    const HeadFrame h = FrameOf(f);
    const Palette& pal = look.palette;
    Paint main = GarmentPaint(look, pal.main, 16);
    // A spot on the right side of the hair, shared by the big bow and the strawberry and heart
    // clips.
    const Point side{h.cx + h.rx * 0.62, h.top + 46};
    switch (thing) {
        case HeadThing::BigBow:
            Bow(cr, side.x, side.y, 110, 66);
            DrawShape(cr, main);
            break;
        case HeadThing::FlowerCrown:
            for (int i = 0; i < 7; ++i) {
                // Multiplying by 0.7 before dividing by 6 keeps this in floating point. The angles
                // go from 1.15 pi to 1.85 pi, with flower 3 at the very top.
                const double a = kPi * (1.15 + 0.7 * i / 6);
                const double x = h.cx + std::cos(a) * (h.rx + 8), y = h.hy - 6 + std::sin(a) * (h.ry + 18);
                Flower(cr, x, y, 17, 5, i);
                DrawShape(cr, Plain(i % 2 ? pal.main : pal.accent, 2));
                Circle(cr, x, y, 5);
                SetColour(cr, Hex(0xFFE070));
                cairo_fill(cr);
            }
            break;
        case HeadThing::Tiara:
        case HeadThing::Crown: {
            // Both share one drawing: the crown is narrower and taller at 110 by 70, the tiara
            // wide and low at 130 by 44.
            const double w = thing == HeadThing::Crown ? 110 : 130, hh = thing == HeadThing::Crown ? 70 : 44;
            Crown(cr, h.cx, h.top + 12, w, hh);
            DrawShape(cr, Plain(Hex(0xFFD56B), 3));
            for (int i = -1; i <= 1; ++i) {
                Circle(cr, h.cx + i * w * 0.3, h.top + 18, i == 0 ? 8 : 6);
                DrawShape(cr, Plain(i == 0 ? pal.accent : pal.main, 1.5));
            }
            break;
        }
        case HeadThing::CatEars:
            // The band is drawn before the ears so that their feet cover it.
            Band(cr, h, pal.accent);
            PairOfEars(cr, h, pal.main, Hex(0xFFC2D6), 30, 66, 0.62, 0.25, false);
            break;
        case HeadThing::BunnyEars:
            Band(cr, h, pal.accent);
            PairOfEars(cr, h, Hex(0xFFFFFF), Hex(0xFFC2D6), 22, 120, 0.34, 0.12, false);
            break;
        case HeadThing::StarClips:
            for (int i = 0; i < 3; ++i) {
                SoftStar(cr, h.cx + h.rx * (0.45 + i * 0.17), h.top + 60 + i * 34, 17, 8, 5, i * 0.3);
                DrawShape(cr, Plain(i == 1 ? pal.accent : Hex(0xFFE070), 2));
            }
            break;
        case HeadThing::Beret: {
            cairo_save(cr);
            cairo_translate(cr, h.cx - 10, h.top + 30);
            cairo_rotate(cr, -0.18);
            Ellipse(cr, 0, 0, h.rx * 0.9, 44);
            DrawShape(cr, main);
            // Drawn in the beret's tilted coordinates, so the stalk stays at the top of the
            // ellipse, whose half height is also 44.
            Circle(cr, 0, -44, 8);
            DrawShape(cr, Plain(pal.main, 2));
            cairo_restore(cr);
            break;
        }
        case HeadThing::Halo:
            Ellipse(cr, h.cx, h.top - 22, h.rx * 0.7, 18);
            Ellipse(cr, h.cx, h.top - 22, h.rx * 0.7 - 14, 8);
            // The two ellipses share one path, and even-odd leaves the inner one open, giving a
            // ring 14 wide at the sides and 10 at top and bottom. The rule must be set before
            // DrawShape and put back afterwards, or later shapes would be filled with it.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            DrawShape(cr, Plain(Hex(0xFFE58A), 2.5));
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case HeadThing::Headband:
            Band(cr, h, pal.main);
            Bow(cr, h.cx - h.rx * 0.5, h.top + 40, 54, 34);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        case HeadThing::DevilHorns:
            for (int s : {-1, 1}) {
                SmoothClosed(cr,
                             {{h.cx + s * h.rx * 0.4 - 16, h.top + 34},
                              {h.cx + s * h.rx * 0.5, h.top - 30},
                              {h.cx + s * h.rx * 0.4 + 16, h.top + 34}},
                             0.5);
                DrawShape(cr, Plain(Hex(0xB46BD6)));
            }
            break;
        case HeadThing::BearEars:
            Band(cr, h, pal.main);
            PairOfEars(cr, h, Hex(0xC49A7A), Hex(0xF3D8C4), 30, 60, 0.62, 0.3, true);
            break;
        case HeadThing::StrawberryClip:
            Heart(cr, side.x, side.y + 4, 46);
            DrawShape(cr, Plain(Hex(0xFF7F8E), 2.5));
            for (int i = 0; i < 5; ++i) {
                // Integer division splits the seeds into two rows: 0 to 2 in the first, 3 and 4 in
                // the second.
                Ellipse(cr, side.x - 10 + (i % 3) * 10, side.y - 4 + (i / 3) * 12, 1.8, 3);
                SetColour(cr, Hex(0xFFF3B0));
                cairo_fill(cr);
            }
            Star(cr, side.x, side.y - 16, 14, 6, 5);
            DrawShape(cr, Plain(Hex(0x8CC466), 2));
            break;
        case HeadThing::Beanie: {
            SmoothClosed(cr,
                         {{h.cx - h.rx - 6, h.top + 76},
                          {h.cx - h.rx * 0.8, h.top - 10},
                          {h.cx, h.top - 34},
                          {h.cx + h.rx * 0.8, h.top - 10},
                          {h.cx + h.rx + 6, h.top + 76}},
                         0.8);
            DrawShape(cr, main);
            // The cuff covers h.top + 56 to + 86 and is slightly wider than the dome, so it hides
            // the dome's lower edge at + 76.
            RoundedRect(cr, h.cx - h.rx - 8, h.top + 56, 2 * h.rx + 16, 30, 14);
            DrawShape(cr, Plain(pal.trim));
            Circle(cr, h.cx, h.top - 38, 20);
            DrawShape(cr, Plain(pal.trim));
            break;
        }
        case HeadThing::Cap: {
            SmoothClosed(cr,
                         {{h.cx - h.rx - 4, h.top + 70},
                          {h.cx - h.rx * 0.7, h.top - 4},
                          {h.cx, h.top - 22},
                          {h.cx + h.rx * 0.7, h.top - 4},
                          {h.cx + h.rx + 4, h.top + 70}},
                         0.8);
            DrawShape(cr, main);
            // Shifted 30 to the right of the axis, which makes the peak point to one side.
            Ellipse(cr, h.cx + 30, h.top + 72, h.rx * 0.85, 18);
            DrawShape(cr, Plain(pal.accent));
            Circle(cr, h.cx, h.top - 20, 7);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
        case HeadThing::PartyHat: {
            cairo_move_to(cr, h.cx - 50, h.top + 30);
            cairo_line_to(cr, h.cx + 8, h.top - 80);
            cairo_line_to(cr, h.cx + 56, h.top + 28);
            cairo_close_path(cr);
            // Works on a copy so that the cone gets dots in the trim colour, whatever pattern the
            // look chose.
            Paint cone = main;
            cone.pattern = Pattern::Dots;
            cone.patternInk = pal.trim;
            DrawShape(cr, cone);
            Circle(cr, h.cx + 8, h.top - 84, 14);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
        case HeadThing::Bonnet:
            // The points cross the outer edge from left to right, then return along the inner edge
            // above the face, which leaves the face uncovered.
            SmoothClosed(cr,
                         {{h.cx - h.rx - 16, h.hy + 10},
                          {h.cx - h.rx * 0.9, h.top - 4},
                          {h.cx, h.top - 24},
                          {h.cx + h.rx * 0.9, h.top - 4},
                          {h.cx + h.rx + 16, h.hy + 10},
                          {h.cx + h.rx * 0.8, h.hy - h.ry * 0.35},
                          {h.cx, h.top + 40},
                          {h.cx - h.rx * 0.8, h.hy - h.ry * 0.35}},
                         0.8);
            DrawShape(cr, main);
            Bow(cr, h.cx + h.rx * 0.9, h.hy + 20, 44, 28);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        case HeadThing::SunHat:
            // The brim's half width of 1.3 head radii against a full crown width of 0.95 lets it
            // reach well past the hair.
            HatShape(cr, h, h.rx * 0.95, 70, h.rx * 1.3, -0.08, main, pal.accent);
            Flower(cr, h.cx + h.rx * 0.4, h.top + 8, 16, 5);
            DrawShape(cr, Plain(pal.trim, 2));
            break;
        case HeadThing::WitchHat: {
            Ellipse(cr, h.cx, h.top + 34, h.rx * 1.25, 20);
            DrawShape(cr, Plain(Hex(0x8A6FC9)));
            SmoothClosed(cr,
                         {{h.cx - 70, h.top + 34},
                          {h.cx - 10, h.top - 60},
                          {h.cx + 50, h.top - 120},
                          {h.cx + 30, h.top - 50},
                          {h.cx + 70, h.top + 34}},
                         0.5);
            DrawShape(cr, Plain(Hex(0x8A6FC9)));
            SoftStar(cr, h.cx + 10, h.top, 16, 8, 5);
            DrawShape(cr, Plain(Hex(0xFFE070), 2));
            break;
        }
        case HeadThing::TopHat:
            HatShape(cr, h, 90, 90, 80, 0.12, Plain(pal.accent), pal.main);
            break;
        case HeadThing::ChefHat:
            for (int i = -1; i <= 1; ++i) {
                // The middle puff sits 14 higher. The band is drawn afterwards and covers the
                // lower part of all three.
                Circle(cr, h.cx + i * 34, h.top - 30 - (i == 0 ? 14 : 0), 36);
                DrawShape(cr, Plain(Hex(0xFFFFFF)));
            }
            RoundedRect(cr, h.cx - 62, h.top - 20, 124, 56, 10);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            break;
        case HeadThing::SantaHat:
            SmoothClosed(cr,
                         {{h.cx - h.rx - 2, h.top + 60},
                          {h.cx - h.rx * 0.5, h.top - 30},
                          {h.cx + h.rx * 0.6, h.top - 50},
                          {h.cx + h.rx * 1.1, h.top + 10},
                          {h.cx + h.rx + 2, h.top + 60}},
                         0.7);
            DrawShape(cr, Plain(Hex(0xF06C7A)));
            RoundedRect(cr, h.cx - h.rx - 8, h.top + 44, 2 * h.rx + 16, 30, 15);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            // Placed close to the outline's rightmost point, where the cap's tip flops over.
            Circle(cr, h.cx + h.rx * 1.1, h.top + 16, 20);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            break;
        case HeadThing::EarMuffs:
            Band(cr, h, pal.accent);
            for (int s : {-1, 1}) {
                Circle(cr, h.cx + s * (h.rx + 4), h.hy + 10, 34);
                DrawShape(cr, Plain(pal.main));
            }
            break;
        case HeadThing::HeartClip:
            Heart(cr, side.x, side.y, 40);
            DrawShape(cr, main);
            Heart(cr, side.x + 26, side.y + 28, 22);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        case HeadThing::FoxEars:
            // Unlike the cat, bunny and bear ears, these are drawn without a band.
            PairOfEars(cr, h, Hex(0xF4A261), Hex(0xFFF3E6), 30, 76, 0.6, 0.28, false);
            break;
        case HeadThing::MouseEars:
            PairOfEars(cr, h, Hex(0xB8B0C4), Hex(0xFFC2D6), 40, 56, 0.68, 0.35, true);
            break;
        case HeadThing::PuppyEars:
            for (int s : {-1, 1}) {
                // Hangs from near the top of the hair to just below the head's centre. Multiplying
                // by s mirrors the flap for the other side.
                SmoothClosed(cr,
                             {{h.cx + s * h.rx * 0.6, h.top + 16},
                              {h.cx + s * (h.rx + 24), h.top + 50},
                              {h.cx + s * (h.rx + 22), h.hy + 20},
                              {h.cx + s * (h.rx - 6), h.hy}},
                             0.8);
                DrawShape(cr, Plain(Hex(0xC49A7A)));
            }
            break;
        case HeadThing::ElfEars:
            for (int s : {-1, 1}) {
                // Uses the figure's own ear height and not the hair top, so the points line up
                // with where the ears sit.
                SmoothClosed(cr,
                             {{h.cx + s * h.rx * 0.92, f.earY - 22},
                              {h.cx + s * (h.rx + 44), f.earY - 44},
                              {h.cx + s * h.rx * 0.95, f.earY + 20}},
                             0.5);
                DrawShape(cr, Plain(Hex(0xFFE4D4), 3));
            }
            break;
    }
}

// Wraps the family round the list, so index 7 of a list of 6 gives entry 1. The list must not be
// empty, since the size is the divisor.
template <typename T>
T Cycle(const std::vector<T>& items, int family) {
    return items[static_cast<std::size_t>(family) % items.size()];
}

// Matches the text anywhere in the key, with exact letter case.
bool IsWinter(std::string_view key) { return key.find("Xmas") != std::string_view::npos; }

}  // namespace

void DrawPropHair(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // The position in the list decides which family draws what, so inserting or moving an entry
    // can change the piece that an existing key and number give. The list size also goes to
    // LookFor as the family count.
    static const std::vector<HeadThing> things = {
        HeadThing::BigBow,    HeadThing::FlowerCrown, HeadThing::Tiara,    HeadThing::CatEars,
        HeadThing::BunnyEars, HeadThing::StarClips,   HeadThing::Beret,    HeadThing::Halo,
        HeadThing::Headband,  HeadThing::DevilHorns,  HeadThing::BearEars, HeadThing::StrawberryClip,
        HeadThing::HeartClip, HeadThing::PartyHat,    HeadThing::WitchHat,
    };
    const Look look = LookFor(key, number, static_cast<int>(things.size()));
    DrawThing(cr, f, Cycle(things, look.family), look);
}

void DrawHairDeco(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    static const std::vector<HeadThing> things = {HeadThing::StarClips, HeadThing::BigBow,   HeadThing::StrawberryClip,
                                                  HeadThing::HeartClip, HeadThing::Headband, HeadThing::FlowerCrown};
    const Look look = LookFor(key, number, static_cast<int>(things.size()));
    DrawThing(cr, f, Cycle(things, look.family), look);
}

void DrawHat(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    static const std::vector<HeadThing> hats = {HeadThing::Beanie, HeadThing::Cap,     HeadThing::PartyHat,
                                                HeadThing::Bonnet, HeadThing::SunHat,  HeadThing::WitchHat,
                                                HeadThing::TopHat, HeadThing::Crown,   HeadThing::ChefHat,
                                                HeadThing::Beret,  HeadThing::EarMuffs};
    static const std::vector<HeadThing> winter = {HeadThing::SantaHat, HeadThing::Beanie, HeadThing::EarMuffs};
    // The same key test picks both the list and the palettes, and the family count comes from the
    // chosen list, so the three stay in step.
    const auto& list = IsWinter(key) ? winter : hats;
    const Look look = LookFor(key, number, static_cast<int>(list.size()), IsWinter(key) ? WinterPalettes() : Pastels());
    DrawThing(cr, f, Cycle(list, look.family), look);
}

void DrawEars(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    static const std::vector<HeadThing> ears = {HeadThing::CatEars, HeadThing::BunnyEars, HeadThing::BearEars,
                                                HeadThing::FoxEars, HeadThing::MouseEars, HeadThing::PuppyEars,
                                                HeadThing::ElfEars};
    const Look look = LookFor(key, number, static_cast<int>(ears.size()));
    // Goes by the number and not the look's family, so ears come in list order: 1 is the cat, 7
    // the elf, and 8 starts again with the cat. Numbers are expected to start at 1. The look still
    // supplies the palette.
    DrawThing(cr, f, ears[static_cast<std::size_t>(number - 1) % ears.size()], look);
}

}  // namespace artgen
