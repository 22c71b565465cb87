/*
 * Fills the run-wide CareLibrary with the picture addresses of each label, without loading a
 * picture. OnEnable starts one LoadLabel task per row of kCareLabels; each task waits a frame,
 * copies its label's addresses from the asset catalogue into a named list and then raises the
 * shared counters. CareLibrary::Ready and the loading progress depend on those counters, so each
 * path through LoadLabel has to count its label, even when nothing was found. LoadCoats runs the
 * same task for a label outside the table.
 */
#include "care/load_all_resources.h"

#include "carestate/care_state.h"
#include "platform/assets/asset_catalogue.h"

namespace tw {

// Each row gives the label in the pack, the list it fills, the list's fixed number of places and
// whether it counts towards completion. The last flag cannot be told from the name:
// JumpSuitBabyPack and ShoesBabyPack count, the other BabyPack rows do not. The number of rows
// must equal kCareLabelCount, because Ready waits for that many and a missing row would hold null
// names.
const std::array<CareLabelList, kCareLabelCount> kCareLabels = {{
    {"BackAcc", "BackAccloa", 20, true},
    {"Background", "Backgroundloa", 42, true},
    {"Body", "bodyImages", 19, true},
    {"Browns", "brownloa", 23, true},
    {"Makeup", "makeup", 28, true},
    {"CoatsXmas", "coatloaXmas", 12, true},
    {"CoatBabyPack", "coatloaBabyPack", 12, false},
    {"CoatIdolInspired", "coatloaInspiredIdol", 7, false},
    {"CoatPosePack", "coatloaPosePack", 24, false},
    {"Deco", "decoloa", 108, true},
    {"DecoXmas", "decoloaXmas", 10, true},
    {"Ears", "Earsloa", 7, true},
    {"Eyes", "eyesloa", 106, true},
    {"Face", "FaceAccloa", 16, true},
    {"FaceBabyPack", "FaceAccloaBabyPack", 4, false},
    {"Glasses", "Glassesloa", 7, true},
    {"Hair", "hairloa", 108, true},
    {"HairXmas", "hairloaXmas", 5, true},
    {"HairPackOne", "hairPackOne", 20, true},
    {"HairBabyPack", "hairloaBabyPack", 4, false},
    {"HairIdolInspired", "hairloaIdolInspired", 7, false},
    {"HairBack", "hairloaBack", 27, true},
    {"HairBackXmas", "hairbackloaXmas", 2, true},
    {"HairBackPackOne", "hairBackPackOne", 9, true},
    {"HairBackBabyPack", "hairloaBackBabyPack", 1, false},
    {"HairBackIdolInspired", "hairloaBackIdolInspired", 1, false},
    {"HairDeco", "hairloaDeco", 8, true},
    {"Hat", "Hatloa", 79, true},
    {"HatXmas", "hatloaXmas", 7, true},
    {"HatPackOne", "hatPackOne", 1, true},
    {"Jumpsuit", "Jpsloa", 13, true},
    {"JumpSuitBabyPack", "JpsloaBabyPack", 2, true},
    {"Mouth", "mouthloa", 63, true},
    {"Outfit", "Outfitloa", 88, true},
    {"OutfitXmas", "outfitloaXmas", 6, true},
    {"OutfitPackOne", "outfitPackOne", 2, true},
    {"OutfitsBabyPack", "OutfitloaBabyPack", 5, false},
    {"Pajamas", "Pajamasloa", 13, true},
    {"PajamasXmas", "pajamasloaXmas", 5, true},
    {"PajamasBabyPack", "PajamasloaBabyPack", 2, false},
    {"Pants", "pantsloa", 94, true},
    {"PantsXmas", "pantsloaXmas", 6, true},
    {"PantsBabyPack", "pantsloaBabyPack", 8, false},
    {"PantsIdolInspired", "pantsloaIdolInspired", 7, false},
    {"PantsPosePack", "pantsloaPosePack", 4, false},
    {"Scarf", "Scarfsloa", 9, true},
    {"ScarfXmas", "scarfloaXmas", 7, true},
    {"ShirtXmas", "shirtloaXmas", 17, true},
    {"ShirtPosePack", "shirtloaPosePack", 6, false},
    {"Shoes", "shoesloa", 71, true},
    {"ShoesXmas", "shoesloaXmas", 6, true},
    {"ShoesBabyPack", "shoesloaBabyPack", 6, true},
    {"ShoesIdolInspired", "shoesloaInspiredIdol", 4, false},
    {"Skirt", "skirtloa", 26, true},
    {"SkirtXmas", "skirtloaXmas", 3, true},
}};

void LoadAllResources::OnEnable() {
    CareLibrary& library = app().State<CareLibrary>();
    // LoadLabel appends from position onwards, so it must go back to 0 before a new listing.
    // Otherwise a hair list already filled to 108 of 108 would drop each address as surplus.
    for (auto& [name, list] : library.lists) list.position = 0;
    // Once the library is ready, enabling the component again does not send the loading progress
    // back to 0.
    if (!library.Ready()) CareStateOf(app()).libraryProgress = 0;
    for (const CareLabelList& entry : kCareLabels) StartTask(LoadLabel(entry));
}

void LoadAllResources::LoadCoats() { StartTask(LoadLabel(kCoatsLabel)); }

void LoadAllResources::Fields(FieldVisitor& f) {
    // The values are read from the shared library at each request, so they describe the whole run
    // and not this component.
    f.Computed("completion", [&] { return app().State<CareLibrary>().completion; });
    f.Computed("lists", [&] { return app().State<CareLibrary>().lists.size(); });
    f.Computed("labelsDone", [&] { return app().State<CareLibrary>().labelsDone; });
}

// The entry is taken by value because the task goes on after its caller has returned; the copy
// lives as long as the task does.
Task LoadAllResources::LoadLabel(CareLabelList entry) {
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!assets) {
        // Without a catalogue there is nothing to list, but the label still counts as done and
        // progress jumps to 1, so the loading screen is not left waiting. Completion is not raised
        // and no list is created.
        ++app().State<CareLibrary>().labelsDone;
        CareStateOf(app()).libraryProgress = 1;
        co_return;
    }
    // The label's pictures are listed, not decoded: decoded, the 55 labels would hold about
    // 0.75 GB for the whole run. The renderer decodes what the baby shows, and loads of one
    // address share its picture.
    co_await WaitNextFrame();
    // Creates the list on first use. References into a std::map stay valid when other tasks add
    // their lists.
    CareLibrary::List& list = app().State<CareLibrary>().lists[entry.list];
    // Every place exists from the start, so an index below slots is valid even if the label lists
    // fewer pictures; the places left over hold empty strings.
    list.addresses.assign(static_cast<std::size_t>(entry.slots), std::string());
    int dropped = 0;
    const auto& labels = assets->index().labels();
    if (const auto found = labels.find(entry.label); found != labels.end()) {
        for (const std::string& address : found->second) {
            // A label that lists more than its list holds keeps the first ones.
            if (list.position >= entry.slots) {
                ++dropped;
                continue;
            }
            // Position ends as the number of addresses stored. With 2 places and 3 addresses,
            // places 0 and 1 are filled, position is 2 and dropped is 1.
            list.addresses[static_cast<std::size_t>(list.position++)] = address;
        }
    } else {
        // An absent label is only logged: its list keeps its empty places and the label is still
        // counted below, so Ready can be reached.
        log().Warning(std::string("The picture pack has no label ") + entry.label);
    }
    if (dropped)
        log().Warning(std::string("The label ") + entry.label + " has " + std::to_string(dropped) +
                      " more pictures than its list");
    log().Info(std::string("Listed the label ") + entry.label + " (" + std::to_string(list.position) + " pictures)");
    CareLibrary& library = app().State<CareLibrary>();
    if (entry.counts) ++library.completion;
    ++library.labelsDone;
    // The cast avoids integer division, which would give 0 until the last label: 11 of 55 done
    // gives 0.2.
    CareStateOf(app()).libraryProgress = static_cast<float>(library.labelsDone) / kCareLabelCount;
}

}  // namespace tw
