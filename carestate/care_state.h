#pragma once
// The care mode's state for the whole run: the baby's "static" fields, which outlive the care
// scene and start afresh only with the application. The care mode owns it and `Tamago` shows
// it; it sits below the care mode because the loading screen and the save game raise its
// ready flags. The baby's wallet is beside it, in carestate/baby_wallet.h.
#include <map>
#include <string>

#include "platform/core/application.h"

namespace tw {

struct CareState {
    bool isCare = false;                // a care scene is running
    bool theGameIsLoaded = false;       // the periodic save may run
    bool alreadyLoadedTheGame = false;  // the care mode's loading screen has closed once this run
    bool itsReady = false;              // the save game has been read: the catch-up may run
    bool isExecuteOnce = false;         // the catch-up has run in this scene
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
    float libraryProgress = 1;         // 0..1 of the picture library; the loading bar waits for it
    std::string returnScene = "Play";  // the screen the care mode was entered from, where leaving goes
};

inline CareState& CareStateOf(Application& app) { return app.State<CareState>(); }

}  // namespace tw
