#pragma once
// Fits the minigame to the screen, once, when it opens: on a screen narrower than the 9 : 16 it
// was laid out for, the board, its frame and the panels over it shrink about the middle, so the
// whole board stays on screen and centred (3 : 4 to 9 : 21 and beyond); wider ones keep it.
#include "platform/core/runtime.h"

namespace tw {

// The scale that fits the layout's width to a screen of `width` × `height` pixels (at most 1).
float BoardScaleForScreen(int width, int height);

class ChangeToScreenSize : public ComponentOf<ChangeToScreenSize> {
public:
    static constexpr const char* kTypeName = "ChangeToScreenSize";
    void Awake() override { MoveForScreen(); }
    // Reads the screen and fits the minigame's pieces to its width.
    void MoveForScreen();
    void Fields(FieldVisitor& f) override;

    int screenWidth = 0, screenHeight = 0;
    float scale = 1;
    Ref<SceneObject> boardManager;  // the board; with it every other piece of the minigame that
                                    // is not stretched over the screen (a backdrop or a fader)
};

}  // namespace tw
