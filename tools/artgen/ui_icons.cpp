// Round glyph buttons ("UI/Icons/"), the care needs ("UI/Needs/"), the care
// tools ("Care/"), the category bar ("UI/Categories/"), match-3 tiles and the
// skin-tone palette ("Icones/SknIcon").
#include <string>

#include "canvas.h"
#include "figure.h"
#include "paint.h"
#include "pieces.h"
#include "props.h"
#include "shapes.h"
#include "skin_tones.h"
#include "sprite_jobs.h"
#include "ui_glyphs.h"

namespace artgen {
namespace {

// Users index this with % 6, so the table and that number must change together.
constexpr Rgb kButtonColours[] = {Hex(0xFF9EC0), Hex(0x8FDBBE), Hex(0x8FC8F2),
                                  Hex(0xFFC97F), Hex(0xBBA4F0), Hex(0xFF9E9E)};

// One value c serves both axes, and the disc sits 2 units lower. With c = 64 and r = 52 it spans
// 12 to 116 across and 14 to 118 down, which leaves room for the outline on a 128 canvas.
void RoundBadge(cairo_t* cr, double c, double r, Rgb colour) {
    Circle(cr, c, c + 2, r);
    Paint p = Plain(colour, 3.5);
    p.sheen = 0.35;
    DrawShape(cr, p);
}

void GlyphButton(cairo_t* cr, Glyph glyph, Rgb colour) {
    RoundBadge(cr, 64, 52, colour);
    // The glyph is drawn twice. The dark copy lands at y = 66 (64 plus the shift of 2) and the
    // white one at 62, so a 4-unit edge of shadow shows below. The dark copy has to come first or
    // it would cover the white one.
    cairo_save(cr);
    cairo_translate(cr, 0, 2);
    DrawGlyph(cr, glyph, 64, 64, 64, Darken(colour, 0.35));  // a soft shadow under the glyph
    cairo_restore(cr);
    DrawGlyph(cr, glyph, 64, 62, 64, Hex(0xFFFFFF));
}

// A category badge showing one piece of that category, tinted like the game tints hair.
void PieceBadge(cairo_t* cr, PieceDrawer draw, const char* key, int number, bool tinted, Rgb colour) {
    RoundBadge(cr, 64, 56, Lighten(colour, 0.45));
    const Figure& f = DollFigure();
    // The piece is drawn at full figure size on a canvas of its own. That lets its opaque bounds
    // be measured without the badge, and keeps the tint off the badge colour.
    Canvas piece(f.width, f.height);
    draw(piece.Context(), f, key, number);
    if (tinted) TintCanvas(piece, DefaultHairTint());
    const Canvas fitted = FitIntoSquare(piece, piece.OpaqueBounds(), 128, 26);
    // The offset of 2 matches the lowered centre of the badge.
    cairo_set_source_surface(cr, fitted.Surface(), 0, 2);
    cairo_paint(cr);
}

void Tile(cairo_t* cr, int number) {
    static constexpr Rgb kColours[] = {Hex(0xFF7FA8), Hex(0xFFD04D), Hex(0x5FB8F0),
                                       Hex(0x6FCF8E), Hex(0xA98BEA), Hex(0xFF9F5A)};
    // Numbers start at 1 and must not be lower, because (0 - 1) % 6 is -1 in C++ and would index
    // before the table. Number 7 would wrap round to the heart again.
    const Rgb c = kColours[(number - 1) % 6];
    // The cases only build the path; the paint below is shared, so a new shape must leave its path
    // unpainted.
    switch ((number - 1) % 6) {
        case 0:
            Heart(cr, 64, 68, 112);
            break;
        case 1:
            SoftStar(cr, 64, 68, 56, 28, 5);
            break;
        case 2:
            Drop(cr, 64, 74, 34);
            break;
        case 3:
            Clover(cr, 64, 64, 92);
            break;
        case 4:
            Moon(cr, 60, 64, 48);
            break;
        default:
            Flower(cr, 64, 64, 52, 6);
            break;
    }
    Paint p = Plain(c, 4);
    p.sheen = 0.45;
    DrawShape(cr, p);
}

}  // namespace

void AddInterfaceIcons(WorkList& list) {
    int count = 0;
    const GlyphName* glyphs = AllGlyphs(count);
    for (int i = 0; i < count; ++i) {
        // The glyph and colour are copied and captured by value, so the drawing callback does not
        // depend on the loop's variables.
        const Glyph glyph = glyphs[i].glyph;
        const Rgb colour = kButtonColours[i % 6];
        AddSprite(list, std::string("UI/Icons/") + glyphs[i].name + ".png", "Interface Icons", 128, 128,
                  [glyph, colour](cairo_t* cr) { GlyphButton(cr, glyph, colour); });
    }
    struct Need {
        const char* name;
        Glyph glyph;
        std::uint32_t colour;
    };
    // These rows are temporaries that end with the loop, so the callback must capture copies of
    // the fields and not a reference to need. Each need has its own fixed colour instead of one
    // from the rotating button colours.
    for (const Need& need : {Need{"Happiness", Glyph::Heart, 0xFF8FB1}, Need{"Hunger", Glyph::Fork, 0xFFB35C},
                             Need{"Energy", Glyph::Bolt, 0xFFD04D}, Need{"Hygiene", Glyph::Drop, 0x6FC3EF}}) {
        const Glyph glyph = need.glyph;
        const Rgb colour = Hex(need.colour);
        AddSprite(list, std::string("UI/Needs/") + need.name + ".png", "Interface Icons", 128, 128,
                  [glyph, colour](cairo_t* cr) { GlyphButton(cr, glyph, colour); });
    }
}

void AddCareTools(WorkList& list) {
    const std::string sheet = "Care Tools";
    AddSprite(list, "Care/Soap.png", sheet, 160, 128, [](cairo_t* cr) {
        RoundedRect(cr, 16, 30, 128, 74, 34);
        Paint p = Plain(Hex(0xFFC4DA), 4);
        p.sheen = 0.4;
        DrawShape(cr, p);
        Heart(cr, 80, 68, 40);
        DrawShape(cr, Plain(Hex(0xFFFFFF), 2));
        for (int i = 0; i < 3; ++i) {
            // The bubbles shrink to the right and the middle one sits higher: (40, 26) with radius
            // 12, (76, 16) with 10, (112, 26) with 8.
            Circle(cr, 40 + i * 36, 26 - (i % 2) * 10, 12 - i * 2);
            Paint b = Plain(Hex(0xFFFFFF), 2);
            b.lineColour = Hex(0xA9CCF6);
            DrawShape(cr, b);
        }
    });
    AddSprite(list, "Care/Shower.png", sheet, 160, 200, [](cairo_t* cr) {
        // The handle goes first, so the shower head covers its upper end.
        Capsule(cr, {40, 190}, 12, {70, 70}, 12);
        DrawShape(cr, Plain(Hex(0xD7DEE8), 3.5));
        Ellipse(cr, 96, 56, 54, 34);
        DrawShape(cr, Plain(Hex(0xA9D8F6), 3.5));
        for (int i = 0; i < 5; ++i) {
            Circle(cr, 66 + i * 15, 74 + (i % 2) * 4, 4);
            SetColour(cr, Hex(0x5FA9E6));
            cairo_fill(cr);
        }
    });
    AddSprite(list, "Care/Bubble.png", sheet, 96, 96, [](cairo_t* cr) {
        Circle(cr, 48, 48, 38);
        SetColour(cr, Hex(0xEAF6FF), 0.55);
        // The fill must preserve the path, because StrokeLine below outlines the same circle.
        cairo_fill_preserve(cr);
        Gleam(cr, 0.32, 0.3, 0.22, 0.14, 0.95);
        StrokeLine(cr, Hex(0x9ED0F0), 4);
    });
    AddSprite(list, "Care/Dirt.png", sheet, 96, 96, [](cairo_t* cr) {
        Cloud(cr, 48, 50, 70, 50);
        SetColour(cr, Hex(0xA88A6E), 0.75);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The specks land at (20, 20), (48, 76) and (76, 20), two above the cloud and one
            // below.
            Circle(cr, 20 + i * 28, 20 + (i % 2) * 56, 6);
            SetColour(cr, Hex(0xA88A6E), 0.6);
            cairo_fill(cr);
        }
    });
    AddSprite(list, "Care/Plate.png", sheet, 200, 120, [](cairo_t* cr) {
        Ellipse(cr, 100, 64, 88, 40);
        DrawShape(cr, Plain(Hex(0xFFFFFF), 3.5));
        // The inner ellipse is only stroked and sits 4 units higher than the plate, which suggests
        // a sunken middle.
        Ellipse(cr, 100, 60, 60, 24);
        StrokeLine(cr, Hex(0xE9DDF0), 3);
    });
}

void AddCategoryIcons(WorkList& list) {
    struct Category {
        const char* name;
        PieceDrawer draw;
        int number;
        bool tinted;
    };
    // The name is used twice, in the icon's file name and in the "doll/" key given to the drawing
    // function, so renaming a row changes both. The number picks the piece to show, and tinted
    // marks the hair and eyebrow rows that get the default hair tint.
    static constexpr Category kClothes[] = {
        {"BackHair", DrawBackHair, 1, true},  {"Blush", DrawBlush, 3, false},
        {"Body", DrawBody, 1, false},         {"Coat", DrawCoat, 2, false},
        {"Eyes", DrawEyes, 7, false},         {"Eyebrows", DrawEyebrows, 1, true},
        {"FaceProp", DrawFaceProp, 2, false}, {"FullOutfit", DrawFullOutfit, 3, false},
        {"Glasses", DrawGlasses, 1, false},   {"Hair", DrawHair, 49, true},
        {"Head", DrawHead, 1, false},         {"Mouth", DrawMouth, 4, false},
        {"Neck", DrawNeck, 1, false},         {"Outfit", DrawOutfit, 1, false},
        {"Pants", DrawPants, 1, false},       {"PropHair", DrawPropHair, 8, false},
        {"Shirt", DrawShirt, 53, false},      {"Shoes", DrawShoes, 1, false},
        {"Socks", DrawSocks, 2, false},       {"Tail", DrawTail, 1, false},
    };
    // The index runs on through both loops, so the colours do not restart. The 20 clothing rows
    // use 0 to 19, and "Food" then gets colour 20 % 6 = 2.
    int index = 0;
    for (const Category& c : kClothes) {
        const Category category = c;
        const Rgb colour = kButtonColours[index++ % 6];
        // The callback captures its own copy of this string, which keeps key.c_str() valid
        // whenever it runs.
        const std::string key = std::string("doll/") + c.name;
        AddSprite(list, std::string("UI/Categories/") + c.name + ".png", "Categories", 128, 128,
                  [category, colour, key](cairo_t* cr) {
                      PieceBadge(cr, category.draw, key.c_str(), category.number, category.tinted, colour);
                  });
    }
    using Draw = void (*)(cairo_t*);
    // The drawing function is a plain function pointer, so the lambdas in the table below must not
    // capture anything.
    struct Other {
        const char* name;
        Draw draw;
    };
    static constexpr Other kOthers[] = {
        {"Food", [](cairo_t* cr) { DrawFood(cr, 1, 64, 66, 72); }},
        {"Furniture", [](cairo_t* cr) { DrawFurniture(cr, 2, 64, 66, 80); }},
        {"SmallFurniture", [](cairo_t* cr) { DrawSmallThing(cr, 6, 64, 66, 74); }},
        {"SpeechBalloon",
         [](cairo_t* cr) {
             cairo_save(cr);
             cairo_translate(cr, 24, 36);
             // The balloon is drawn at 384 by 288 and shrunk to 80 by 60. Starting at (24, 36), it
             // is centred on (64, 66), the badge's centre.
             cairo_scale(cr, 80.0 / 384, 80.0 / 384);
             DrawSpeechBalloon(cr, 1, 384, 288);
             cairo_restore(cr);
         }},
        {"DraggableShape", [](cairo_t* cr) { DrawGlyph(cr, Glyph::Star, 64, 66, 62, Hex(0xFFFFFF)); }},
        {"Background", [](cairo_t* cr) { DrawGlyph(cr, Glyph::Gallery, 64, 66, 62, Hex(0xFFFFFF)); }},
        {"Frames",
         [](cairo_t* cr) {
             RoundedRect(cr, 34, 36, 60, 60, 8);
             StrokeLine(cr, Hex(0xFFFFFF), 9);
             Heart(cr, 64, 66, 30);
             SetColour(cr, Hex(0xFFFFFF));
             cairo_fill(cr);
         }},
    };
    for (const Other& o : kOthers) {
        const Draw draw = o.draw;
        const Rgb colour = kButtonColours[index++ % 6];
        AddSprite(list, std::string("UI/Categories/") + o.name + ".png", "Categories", 128, 128,
                  [draw, colour](cairo_t* cr) {
                      RoundBadge(cr, 64, 56, Mix(colour, Hex(0xFFFFFF), 0.2));
                      draw(cr);
                  });
    }
}

void AddMatch3Tiles(WorkList& list) {
    // The range matches the six shapes in Tile, so each file gets a different one.
    for (int n = 1; n <= 6; ++n)
        AddSprite(list, "Match3/Tiles/" + std::to_string(n) + ".png", "Match3", 128, 128,
                  [n](cairo_t* cr) { Tile(cr, n); });
    AddSprite(list, "Match3/Selected.png", "Match3", 128, 128, [](cairo_t* cr) {
        RoundedRect(cr, 8, 8, 112, 112, 26);
        StrokeLine(cr, Hex(0xFFFFFF), 8, 0.95);
        // The same rectangle is stroked again with a narrower pen, so the white line of 8 shows 2
        // units on either side of the gold line of 4.
        RoundedRect(cr, 8, 8, 112, 112, 26);
        StrokeLine(cr, Hex(0xFFD04D), 4);
    });
    AddSprite(list, "Match3/Cell.png", "Match3", 128, 128, [](cairo_t* cr) {
        RoundedRect(cr, 4, 4, 120, 120, 22);
        SetColour(cr, Hex(0xFFFFFF), 0.55);
        cairo_fill(cr);
    });
}

void AddSkinToneIcons(WorkList& list) {
    // Collects each icon's address while the sprites are added, so the group lists exactly the
    // files made here, in tone order from 1.
    AddressGroup folder{"Icones/SknIcon", {}};
    for (int n = 1; n <= kSkinToneCount; ++n) {
        const std::string address = "Icones/SknIcon/" + std::to_string(n) + ".png";
        AddSprite(list, address, "Skin tones", 128, 128, [n](cairo_t* cr) {
            Circle(cr, 64, 64, 50);
            Paint p = Plain(SkinTone(n), 4);
            p.sheen = 0.3;
            DrawShape(cr, p);
            Heart(cr, 84, 44, 22);
            SetColour(cr, Hex(0xFFFFFF), 0.7);
            cairo_fill(cr);
        });
        folder.addresses.push_back(address);
    }
    // Moved only after the loop has filled it; folder must not be used after this.
    list.resources.push_back(std::move(folder));
}

}  // namespace artgen
