// Composed characters for the contact sheets: pieces stacked in the order
// the game draws them, hair and brows tinted as the game tints them.
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue/rate_us_rewards.h"
#include "colour.h"
#include "pieces.h"
#include "work_list.h"

namespace artgen {
namespace {

// One piece in a stack. The key is an owned string because jobs keep their layers until they are
// drawn.
struct Layer {
    PieceDrawer draw;
    std::string key;
    int number;
    bool tinted;  // hair, back hair and brows take the game's hair colour
};

// Fills the picture with the backdrop, then lays the pieces over it from first to last, so the
// order of the vector decides what covers what.
void Compose(cairo_t* cr, const Figure& figure, const std::vector<Layer>& layers, Rgb hairTint, Rgb backdrop) {
    SetColour(cr, backdrop);
    cairo_paint(cr);
    for (const Layer& layer : layers) {
        // Zero marks an empty slot, as pieces count from 1. Skipping it here also saves a canvas.
        if (layer.number == 0) continue;
        // Each piece gets a canvas of its own so that the tint recolours that piece alone, not
        // what already lies beneath it.
        Canvas canvas(figure.width, figure.height);
        layer.draw(canvas.Context(), figure, layer.key, layer.number);
        if (layer.tinted) TintCanvas(canvas, hairTint);
        // No offset is needed: the canvas has the figure's size, and each drawer places its piece
        // against that same figure.
        cairo_set_source_surface(cr, canvas.Surface(), 0, 0);
        cairo_paint(cr);
    }
}

// Doll slot numbers, in drawing order.
struct DollLook {
    // Looks are filled by position and the slots are all int, so two swapped numbers still
    // compile. Keep the rows in AddPreviews in step with this order. The head has no slot of its
    // own because it takes the body's number.
    int backHair, tail, body, blush, eyes, brows, mouth, faceProp, socks, pants, shoes, shirt, coat, outfit, fullOutfit,
        neck, hair, glasses, propHair;
    std::uint32_t hairTint;
};

// Expands a look into layers, back to front. The keys have the form AddPieceJobs builds, such as
// "pet/Coat", so a pet preview calls the drawer with the same arguments as the sprite itself. A
// full outfit sets the body layer to 0 and so hides it, while the head still uses the body's
// number.
std::vector<Layer> DollLayers(const DollLook& l, const std::string& kind) {
    const std::string k = kind + "/";
    return {
        {DrawBackHair, k + "BackHair", l.backHair, true},
        {DrawTail, k + "Tail", l.tail, false},
        {DrawBody, k + "Body", l.fullOutfit ? 0 : l.body, false},
        {DrawHead, k + "Head", l.body, false},
        {DrawBlush, k + "Blush", l.blush, false},
        {DrawEyes, k + "Eyes", l.eyes, false},
        {DrawEyebrows, k + "Eyebrows", l.brows, true},
        {DrawMouth, k + "Mouth", l.mouth, false},
        {DrawFaceProp, k + "FaceProp", l.faceProp, false},
        {DrawSocks, k + "Socks", l.socks, false},
        {DrawPants, k + "Pants", l.pants, false},
        {DrawShoes, k + "Shoes", l.shoes, false},
        {DrawShirt, k + "Shirt", l.shirt, false},
        {DrawCoat, k + "Coat", l.coat, false},
        {DrawOutfit, k + "Outfit", l.outfit, false},
        {DrawFullOutfit, k + "FullOutfit", l.fullOutfit, false},
        {DrawNeck, k + "Neck", l.neck, false},
        {DrawHair, k + "Hair", l.hair, true},
        {DrawGlasses, k + "Glasses", l.glasses, false},
        {DrawPropHair, k + "PropHair", l.propHair, false},
    };
}

// Queues one composed picture per look, on the sheet "Preview <kind>". Fields of the job that are
// not set here keep their defaults.
void AddLooks(WorkList& list, const char* kind, const Figure& figure, const std::vector<DollLook>& looks) {
    int index = 0;
    for (const DollLook& look : looks) {
        PictureJob job;
        job.sheet = std::string("Preview ") + kind;
        // The index goes up here, before the backdrop below is chosen, so captions start at "look
        // 1".
        job.caption = std::string(kind) + " look " + std::to_string(++index);
        job.width = figure.width;
        job.height = figure.height;
        job.sheetCell = 384;
        // The job keeps this pointer until it is drawn, so the figure must outlive the work list.
        // The layers are a local and are therefore captured by copy.
        const Figure* f = &figure;
        const std::vector<Layer> layers = DollLayers(look, kind);
        const Rgb tint = Hex(look.hairTint);
        // Odd looks get the first colour and even ones the second, which sets neighbours on the
        // sheet apart.
        const Rgb backdrop = Hex(index % 2 ? 0xFFF4F8 : 0xF1F4FF);
        job.draw = [f, layers, tint, backdrop](cairo_t* cr) { Compose(cr, *f, layers, tint, backdrop); };
        list.pictures.push_back(std::move(job));
    }
}

// The care baby, in the drawing order its renderer's slots suggest.
struct CareLook {
    // Filled by position like DollLook, with the caption last. Here the order of the slots is also
    // the order of drawing.
    int backAcc, hairBack, body, pants, shoes, shirt, outfit, coat, scarf, face, makeup, eyes, mouth, brows, ears, hair,
        hairDeco, glasses, hat, deco;
    // Where a caption quotes three numbers they are mouth, eyes and brows, while the row holds
    // eyes before mouth: "happy 37 62 18" has eyes 62, mouth 37 and brows 18.
    const char* caption;
};

// Queues one picture per care look, composed on the pet's figure.
void AddCareLooks(WorkList& list, const std::vector<CareLook>& looks) {
    for (const CareLook& l : looks) {
        // No layer is tinted, since the hair drawers used here paint in colour. The keys go to the
        // drawers exactly as spelled, "care/Coats" and "care/Browns" included, so they should not
        // be tidied up.
        const std::vector<Layer> layers = {
            {DrawBackAcc, "care/BackAcc", l.backAcc, false},
            {DrawColouredBackHair, "care/HairBack", l.hairBack, false},
            {DrawCareBody, "care/Body", l.body, false},
            {DrawPants, "care/Pants", l.pants, false},
            {DrawShoes, "care/Shoes", l.shoes, false},
            {DrawShirt, "care/Shirt", l.shirt, false},
            {DrawOutfit, "care/Outfit", l.outfit, false},
            {DrawCoat, "care/Coats", l.coat, false},
            {DrawScarf, "care/Scarf", l.scarf, false},
            {DrawFaceProp, "care/Face", l.face, false},
            {DrawBlush, "care/Makeup", l.makeup, false},
            {DrawCareEyes, "care/Eyes", l.eyes, false},
            {DrawCareMouth, "care/Mouth", l.mouth, false},
            {DrawCareBrows, "care/Browns", l.brows, false},
            {DrawEars, "care/Ears", l.ears, false},
            {DrawColouredHair, "care/Hair", l.hair, false},
            {DrawHairDeco, "care/HairDeco", l.hairDeco, false},
            {DrawGlasses, "care/Glasses", l.glasses, false},
            {DrawHat, "care/Hat", l.hat, false},
            {DrawDeco, "care/Deco", l.deco, false},
        };
        PictureJob job;
        job.sheet = "Preview care";
        job.caption = l.caption;
        job.width = PetFigure().width;
        job.height = PetFigure().height;
        job.sheetCell = 300;
        // The white tint only fills the parameter, as no care layer asks for tinting. The layers
        // are captured by copy because the callback runs after this loop has moved on.
        job.draw = [layers](cairo_t* cr) { Compose(cr, PetFigure(), layers, Rgb{1, 1, 1}, Hex(0xF6F1FA)); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace

// Queues 22 pictures: eight care looks, eight doll looks and six pet looks. The column headings
// above each table follow the field order of its struct.
void AddPreviews(WorkList& list) {
    //       back hback body pants shoes shirt outf coat scarf face mkup eyes mouth brows ears hair hdeco glas hat deco
    AddCareLooks(list, {
                           {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 6, 6, 1, 0, 1, 0, 0, 0, 0, "neutral 6 6 1"},
                           {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 6, 17, 1, 0, 1, 0, 0, 0, 0, "open mouth 17"},
                           {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 62, 37, 18, 0, 1, 0, 0, 0, 0, "happy 37 62 18"},
                           {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 83, 19, 16, 0, 1, 0, 0, 0, 0, "sad 19 83 16"},
                           {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 22, 6, 1, 0, 1, 0, 0, 0, 0, "blink 22"},
                           {1, 2, 4, 3, 5, 2, 0, 7, 3, 2, 2, 8, 3, 2, 1, 5, 2, 0, 0, 1, "dressed"},
                           {3, 0, 7, 0, 9, 0, 12, 0, 0, 0, 3, 11, 5, 3, 0, 9, 0, 2, 4, 5, "outfit and hat"},
                           {0, 5, 12, 6, 2, 8, 0, 0, 1, 5, 4, 24, 8, 4, 3, 14, 0, 0, 0, 2, "more"},
                       });

    // These two piece numbers come from the reward catalogue and go into the full outfit column,
    // so the previews follow if the catalogue picks other pieces.
    constexpr int kGoldDress = tw::kRateUsRewardPieces[0], kRainbowGown = tw::kRateUsRewardPieces[1];
    //                backH tail body blush eyes brows mouth fprop socks pants shoes shirt coat outf full neck hair glas prop tint
    AddLooks(list, "doll", DollFigure(),
             {
                 {0, 0, 1, 1, 7, 1, 1, 0, 0, 1, 1, 53, 0, 0, 0, 0, 49, 0, 0, 0xFFB08D},  // the reset look
                 {2, 0, 3, 2, 14, 3, 4, 0, 2, 9, 4, 5, 4, 0, 0, 3, 3, 0, 1, 0xF5A3C7},
                 {17, 3, 5, 1, 19, 2, 2, 3, 3, 21, 12, 22, 45, 0, 0, 0, 12, 2, 7, 0xA7C7F2},
                 {4, 0, 2, 3, 24, 5, 6, 0, 0, 0, 0, 0, 0, 11, 0, 5, 24, 0, 23, 0xFFE08A},
                 {0, 0, 7, 4, 50, 4, 3, 0, 0, 0, 0, 0, 0, 0, 27, 0, 69, 0, 49, 0xC9A0E8},
                 {3, 1, 9, 5, 31, 6, 5, 1, 0, 0, 0, 0, 0, 0, kGoldDress, 0, 60, 0, 0, 0xFFD1A8},
                 {0, 0, 8, 2, 10, 7, 7, 0, 4, 32, 18, 41, 0, 0, 0, 7, 34, 4, 0, 0x8A6A5A},
                 {5, 0, 4, 6, 56, 8, 8, 0, 0, 0, 0, 0, 0, 0, kRainbowGown, 0, 43, 0, 12, 0xFFC4DA},
             });
    // The pet shares DollLook and its layer order with the doll. The kind and the figure make the
    // difference, as "pet" leads each key.
    AddLooks(list, "pet", PetFigure(),
             {
                 {0, 0, 1, 1, 1, 1, 1, 0, 0, 2, 27, 1, 0, 0, 0, 0, 1, 0, 0, 0xFFB08D},  // the reset look
                 {1, 1, 2, 2, 8, 2, 2, 0, 1, 3, 4, 3, 0, 0, 0, 1, 3, 0, 1, 0xF7B9D2},
                 {2, 5, 4, 3, 11, 3, 3, 2, 0, 0, 0, 0, 0, 2, 0, 0, 9, 1, 11, 0xB8D8F5},
                 {0, 0, 6, 1, 16, 4, 4, 0, 0, 0, 0, 0, 0, 0, 30, 0, 14, 0, 3, 0xFFE9A0},
                 {3, 10, 3, 4, 26, 5, 5, 0, 2, 5, 9, 8, 13, 0, 0, 4, 25, 0, 0, 0xD7B4F0},
                 {0, 0, 8, 2, 43, 6, 6, 1, 0, 0, 0, 0, 0, 12, 0, 0, 64, 0, 15, 0x9C7462},
             });
}

}  // namespace artgen
