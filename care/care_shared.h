#pragma once
// The care mode's shared state for the whole run (the baby's "static" fields), in the
// Application. The wallet and the save game's ready flag are in catalogue/tamago_statics.h,
// the loading screen's flags in shell/care_mode_flags.h.
#include <map>
#include <string>

namespace tw {

struct TamagoShared {
    bool theGameIsLoaded = false;  // the periodic save may run
    bool isExecuteOnce = false;    // the catch-up has run in this scene
    bool isJobTime = false;
    float timePassed = 0;  // hours of the last catch-up
    int MouthID = 0, EyesID = 0, BrownID = 0;
    std::string BrownColor, HairColor;  // hexadecimal without "#"; empty: untinted
    float jobTime = 0, timeToRemember = 0, sliderChanges = 0;
    std::string wichJob;
    int actorLevel = 1, singerLevel = 1, modelLevel = 1;
    int actorTotalXp = 0, singerTotalXp = 0, modelTotalXp = 0;
    bool cute = false, shy = false, funny = false;
    // What the baby wears, slot ("Hat") -> picture; a new baby starts in a tee and bloomers.
    std::map<std::string, int> clothes{{"Body", 1},  {"Hair", 1},  {"Makeup", 1},
                                       {"Pants", 1}, {"Shirt", 1}, {"Shoes", 1}};
};

// The screen the care mode was entered from ("Studio" or "Play"), where leaving it goes back to.
struct CareEntry {
    std::string returnScene = "Play";
};

// Process-wide flags of the feeding, bathing, rooms and wardrobe.
struct CareFlags {
    bool isFoodTime = false;
    bool isSoapDragging = false;
    bool isChuveiroDragging = false;
    bool isLivingRoom = false, isBathRoom = false, isBedRoom = false, isKitchen = false, isOnBed = false;
    bool isDressUpTime = false;
};

}  // namespace tw
