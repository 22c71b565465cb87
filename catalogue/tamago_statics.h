#pragma once
// The care mode's shared state that the wardrobe already touches: the baby's wallet of
// birdlets (memory only, 1500 at the start of a run) and the flag that the save game has
// been read. The care mode keeps the rest of its shared state beside these.
namespace tw {

struct TamagoStatics {
    int money = 1500;
    bool itsReady = false;
};

}  // namespace tw
