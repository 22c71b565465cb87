// The care mode's sprite library: every label with exactly its number of
// pictures, numbered from 1, in the folder its rows name, all drawn on the
// pet's figure so they stack into one baby.
#include <string>

#include "backgrounds.h"
#include "figure.h"
#include "pieces.h"
#include "work_list.h"

namespace artgen {
namespace {

// A row of the tables below, which AddFolder turns into picture jobs. The label does more than
// name a group: it also goes into the sheet title and into the key handed to the drawer, so
// renaming a row changes what the drawer is given.
struct CareLabel {
    const char* label;
    // The trailing slash is required, because the number is appended directly: "HatAdressables/"
    // and 3 give "Assets/Clothes/HatAdressables/3.png".
    const char* folder;  // under "Assets/Clothes/"
    int count;
    PieceDrawer draw;  // null: a room backdrop
};

// Rows that share a drawer are told apart by the key built from their label: picture 3 of Hat and
// of HatXmas both call DrawHat with 3, but with "care/Hat" and "care/HatXmas". The order of the
// rows is the order in which their pictures and groups enter the work list.
constexpr CareLabel kLabels[] = {
    {"BackAcc", "BackAccAdressables/", 20, DrawBackAcc},
    {"Background", "BackgroundAdressables/", 42, nullptr},
    {"Body", "BodyAdressables/", 19, DrawCareBody},
    {"Browns", "BrownsAdressables/", 23, DrawCareBrows},
    {"Makeup", "MakeupAdressables/", 28, DrawBlush},
    {"CoatsXmas", "NatalinosAdressables/Coat/", 12, DrawCoat},
    {"CoatBabyPack", "SellableAdressables/BabyPack/COAT/", 12, DrawCoat},
    {"CoatIdolInspired", "SellableAdressables/InspiredIdolPack/COAT/", 7, DrawCoat},
    {"CoatPosePack", "SellableAdressables/PosePack/COAT/", 24, DrawCoat},
    {"Deco", "DecoAdressables/", 108, DrawDeco},
    {"DecoXmas", "NatalinosAdressables/Deco/", 10, DrawDeco},
    {"Ears", "EarsAdressables/", 7, DrawEars},
    {"Eyes", "EyesAdressables/", 106, DrawCareEyes},
    {"Face", "FaceAdressables/", 16, DrawFaceProp},
    {"FaceBabyPack", "SellableAdressables/BabyPack/FACE/", 4, DrawFaceProp},
    {"Glasses", "GlassesAdressables/", 7, DrawGlasses},
    {"Hair", "HairAdressables/", 108, DrawColouredHair},
    {"HairXmas", "NatalinosAdressables/Hair/", 5, DrawColouredHair},
    {"HairPackOne", "SellableAdressables/HairPack/Hair/", 20, DrawColouredHair},
    {"HairBabyPack", "SellableAdressables/BabyPack/HAIR/", 4, DrawColouredHair},
    {"HairIdolInspired", "SellableAdressables/InspiredIdolPack/HAIR/", 7, DrawColouredHair},
    {"HairBack", "HairBackAdressables/", 27, DrawColouredBackHair},
    {"HairBackXmas", "NatalinosAdressables/HairBack/", 2, DrawColouredBackHair},
    {"HairBackPackOne", "SellableAdressables/HairPack/HairBack/", 9, DrawColouredBackHair},
    {"HairBackBabyPack", "SellableAdressables/BabyPack/HAIRBACK/", 1, DrawColouredBackHair},
    {"HairBackIdolInspired", "SellableAdressables/InspiredIdolPack/HAIRBACK/", 1, DrawColouredBackHair},
    {"HairDeco", "HairDecoAdressables/", 8, DrawHairDeco},
    {"Hat", "HatAdressables/", 79, DrawHat},
    {"HatXmas", "NatalinosAdressables/Hat/", 7, DrawHat},
    {"HatPackOne", "SellableAdressables/HairPack/Hat/", 1, DrawHat},
    {"Jumpsuit", "JumpsuitAdressables/", 13, DrawJumpsuit},
    {"JumpSuitBabyPack", "SellableAdressables/BabyPack/JUMPSUIT/", 2, DrawJumpsuit},
    {"Mouth", "MouthAdressables/", 63, DrawCareMouth},
    {"Outfit", "OutfitAdressables/", 88, DrawOutfit},
    {"OutfitXmas", "NatalinosAdressables/Outfit/", 6, DrawOutfit},
    {"OutfitPackOne", "SellableAdressables/HairPack/Outfit/", 2, DrawOutfit},
    {"OutfitsBabyPack", "SellableAdressables/BabyPack/OUTFITS/", 5, DrawOutfit},
    {"Pajamas", "PajamasAdressables/", 13, DrawPajamas},
    {"PajamasXmas", "NatalinosAdressables/Pajamas/", 5, DrawPajamas},
    {"PajamasBabyPack", "SellableAdressables/BabyPack/PAJAMAS/", 2, DrawPajamas},
    {"Pants", "PantsAdressables/", 94, DrawPants},
    {"PantsXmas", "NatalinosAdressables/Legs/", 6, DrawPants},
    {"PantsBabyPack", "SellableAdressables/BabyPack/PANTS/", 8, DrawPants},
    {"PantsIdolInspired", "SellableAdressables/InspiredIdolPack/PANTS/", 7, DrawPants},
    {"PantsPosePack", "SellableAdressables/PosePack/PANTS/", 4, DrawPants},
    {"Scarf", "ScarfAdressables/", 9, DrawScarf},
    {"ScarfXmas", "NatalinosAdressables/Scarf/", 7, DrawScarf},
    {"ShirtXmas", "NatalinosAdressables/Shirt/", 17, DrawShirt},
    {"ShirtPosePack", "SellableAdressables/PosePack/SHIRT/", 6, DrawShirt},
    {"Shoes", "ShoesAdressables/", 71, DrawShoes},
    {"ShoesXmas", "NatalinosAdressables/Shoes/", 6, DrawShoes},
    {"ShoesBabyPack", "SellableAdressables/BabyPack/SHOES/", 6, DrawShoes},
    {"ShoesIdolInspired", "SellableAdressables/InspiredIdolPack/SHOES/", 4, DrawShoes},
    {"Skirt", "SkirtAdressables/", 26, DrawSkirt},
    {"SkirtXmas", "NatalinosAdressables/Skirt/", 3, DrawSkirt},
    // not loaded with the others, but the library knows it
    {"Coats", "CoatAdressables/", 211, DrawCoat},
};

// The renderer's plain shirt folder has no label of its own.
constexpr CareLabel kUnlabelled[] = {
    {"Shirt", "ShirtAdressables/", 30, DrawShirt},
};

// The care mode holds every picture of its labels at once (about 1,200), so
// they are drawn at 5/8 of the pet's canvas: 320 x 480 rather than 512 x 768.
constexpr double kCareScale = 0.625;
// Room backdrops likewise at 3/4 of the scene backgrounds: 540 x 960.
constexpr double kRoomScale = 0.75;

// Queues one job per number and paints nothing itself; the painting sits in a closure that runs
// when the job's draw is called. The label may be null, and then the addresses are not collected.
void AddFolder(WorkList& list, const CareLabel& entry, AddressGroup* label) {
    const Figure& figure = PetFigure();
    const std::string key = std::string("care/") + entry.label;
    for (int n = 1; n <= entry.count; ++n) {
        PictureJob job;
        job.address = std::string("Assets/Clothes/") + entry.folder + std::to_string(n) + ".png";
        job.sheet = std::string("Care ") + entry.label;
        job.caption = std::to_string(n);
        // Copied out of the row so the closure holds the drawer itself and not a reference to the
        // row. The figure is held by reference, so it has to outlive the queued jobs.
        const PieceDrawer draw = entry.draw;
        if (draw) {
            // The cast drops any fraction, so a scale that does not divide the figure evenly would
            // trim the right and bottom edges.
            job.width = static_cast<int>(figure.width * kCareScale);
            job.height = static_cast<int>(figure.height * kCareScale);
            job.draw = [draw, key, n, &figure](cairo_t* cr) {
                // Scaling first lets the drawer keep to the figure's full-size coordinates on the
                // smaller canvas: the point (256, 384) lands on (160, 240).
                cairo_scale(cr, kCareScale, kCareScale);
                draw(cr, figure, key, n);
            };
        } else {
            job.width = static_cast<int>(kBackgroundWidth * kRoomScale);
            job.height = static_cast<int>(kBackgroundHeight * kRoomScale);
            job.sheetCell = 180;
            // A room is given its number but no key or figure. DrawRoom gets the full background
            // size, which the scale brings down to the job's: 720 x 1280 becomes 540 x 960.
            job.draw = [n](cairo_t* cr) {
                cairo_scale(cr, kRoomScale, kRoomScale);
                DrawRoom(cr, n, kBackgroundWidth, kBackgroundHeight);
            };
        }
        // The address has to be noted before the job is moved into the list, since its strings
        // can't be relied on afterwards.
        if (label) label->addresses.push_back(job.address);
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace

void AddCareLibrary(WorkList& list) {
    for (const CareLabel& entry : kLabels) {
        // The group starts empty, is filled by AddFolder and is moved into the list only then, so
        // it arrives complete.
        AddressGroup label{entry.label, {}};
        AddFolder(list, entry, &label);
        list.labels.push_back(std::move(label));
    }
    // Passing null queues the 30 Shirt pictures for drawing but adds no group for them to the
    // list's labels.
    for (const CareLabel& entry : kUnlabelled) AddFolder(list, entry, nullptr);
}

}  // namespace artgen
