#pragma once
// What the loading screen needs to know of the care mode: whether it is running, and whether
// its first load of this run is over (then the loading screen skips its fill), and how far its
// picture library has come. The care mode sets them.
namespace tw {

struct CareModeFlags {
    bool isCare = false;
    bool alreadyLoadedTheGame = false;
    float libraryProgress = 1;  // 0..1 of the care mode's picture library; the bar waits for it
};

}  // namespace tw
