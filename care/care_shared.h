#pragma once
// Process-wide flags of the care scene's feeding, bathing, rooms and wardrobe.

namespace tw {

// Process-wide flags of the feeding, bathing, rooms and wardrobe.
struct CareFlags {
    bool isFoodTime = false;
    bool isSoapDragging = false;
    bool isChuveiroDragging = false;
    bool isLivingRoom = false, isBathRoom = false, isBedRoom = false, isKitchen = false, isOnBed = false;
    bool isDressUpTime = false;
};

}  // namespace tw
