/*
 * Declares the sound recipes, which take no arguments and return a finished Sound, so that
 * AddSounds can list them as plain function pointers.
 */
#pragma once
#include "work_list.h"

namespace artgen {

Sound MakeClick();
Sound MakeWindowOpen();
Sound MakeCoins();
Sound MakeTill();
Sound MakeLetterTyped();
Sound MakeScratch();
Sound MakeWin();
Sound MakeNarratorBip();
Sound MakeMatchSelect();
Sound MakeMatchSwap();
Sound MakeMatchClear();
Sound MakeBubble();
Sound MakeShower();
Sound MakeMenuMusic();
Sound MakeStudioMusic();
Sound MakeCareMusic();

}  // namespace artgen
