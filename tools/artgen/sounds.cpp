// The sound addresses of the pack.
#include "sound_effects.h"
#include "work_list.h"

namespace artgen {

// Pairs each address with the function that makes its sound. Nothing is synthesised here: the
// functions are handed on uncalled.
void AddSounds(WorkList& list) {
    const std::pair<const char*, Sound (*)()> sounds[] = {
        {"Sounds/Click.wav", MakeClick},
        {"Sounds/OpenWindow.wav", MakeWindowOpen},
        {"Sounds/Coins.wav", MakeCoins},
        {"Sounds/Till.wav", MakeTill},
        {"Sounds/Type.wav", MakeLetterTyped},
        {"Sounds/Scratch.wav", MakeScratch},
        {"Sounds/Win.wav", MakeWin},
        {"Sounds/TextBip.wav", MakeNarratorBip},
        {"Sounds/Match3Select.wav", MakeMatchSelect},
        {"Sounds/Match3Swap.wav", MakeMatchSwap},
        {"Sounds/Match3Clear.wav", MakeMatchClear},
        {"Sounds/Bubble.wav", MakeBubble},
        {"Sounds/Shower.wav", MakeShower},
        {"Music/Menu.wav", MakeMenuMusic},
        {"Music/Studio.wav", MakeStudioMusic},
        {"Music/Care.wav", MakeCareMusic},
    };
    // Entries are appended in table order after whatever the list already holds, with no check for
    // an address that is already there.
    for (const auto& [address, make] : sounds) list.sounds.push_back({address, make});
}

}  // namespace artgen
