#pragma once
// Everything the pack holds, as a list of independent jobs: each picture job
// draws one picture (and its icon), each sound job synthesises one sound.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

enum class IconStyle {
    None,     // the picture is an icon already
    Crop,     // cropped to what is drawn, fitted to the square with padding
    Cover,    // the whole picture scaled to cover the square, rounded corners
    Contain,  // the whole picture fitted inside the square
};

struct PictureJob {
    std::string address;      // also the file path inside the pack
    std::string iconAddress;  // empty when there is no icon
    std::string sheet;        // the contact sheet it appears on
    std::string caption;      // its caption there
    int width = 0, height = 0;
    IconStyle icon = IconStyle::None;
    int sheetCell = 96;        // thumbnail size on the sheet
    bool tintOnSheet = false;  // shown with the game's default hair tint, as it appears in play
    std::function<void(cairo_t*)> draw;
    // For pieces that vanish on a pale tile (white glasses, soft cheeks, thin frames): what
    // the icon lies on, drawn in the icon's square of `side` pixels, and for Crop the part of
    // the picture to show (empty: all that is drawn).
    std::function<void(cairo_t*, int side)> iconBackdrop;
    PixelBounds iconCrop;
};

struct Sound {
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
};

struct SoundJob {
    std::string address;
    std::function<Sound()> make;
};

// An ordered group of addresses: a label of the catalogue or a resource folder.
struct AddressGroup {
    std::string name;
    std::vector<std::string> addresses;
};

struct WorkList {
    std::vector<PictureJob> pictures;
    std::vector<SoundJob> sounds;
    std::vector<AddressGroup> labels;
    std::vector<AddressGroup> resources;
};

// The whole pack.
WorkList BuildWorkList();

// The parts, one per kind of content.
void AddDollPieces(WorkList& list);
void AddPetPieces(WorkList& list);
void AddCareLibrary(WorkList& list);
void AddProps(WorkList& list);
void AddBackgrounds(WorkList& list);
void AddFrames(WorkList& list);
void AddInterface(WorkList& list);
void AddInterfaceIcons(WorkList& list);
void AddCategoryIcons(WorkList& list);
void AddCareTools(WorkList& list);
void AddCareScenery(WorkList& list);
void AddCareFoods(WorkList& list);
void AddShopkeeper(WorkList& list);
void AddCareStore(WorkList& list);
void AddKitchenPanels(WorkList& list);
void AddMatch3Tiles(WorkList& list);
void AddSkinToneIcons(WorkList& list);
void AddSounds(WorkList& list);
void AddPreviews(WorkList& list);  // composed characters, for the contact sheets only

}  // namespace artgen
