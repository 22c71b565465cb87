#pragma once
// What the loading screen needs to know of the care mode: whether it is running, and whether
// its first load of this run is over (then the loading screen skips its fill). The care mode
// sets them.
namespace tw {

struct CareModeFlags {
    bool isCare = false;
    bool alreadyLoadedTheGame = false;
};

}  // namespace tw
