#pragma once
// Nudges the board to sit well on the common phone screens, once, when the game opens.
#include <optional>

#include "platform/core/runtime.h"

namespace tw {

// The move for a screen of `width` × `height` pixels; none for a screen not in the table.
std::optional<Vec2> BoardMoveForScreen(int width, int height);

class ChangeToScreenSize : public ComponentOf<ChangeToScreenSize> {
public:
    static constexpr const char* kTypeName = "ChangeToScreenSize";
    void Awake() override { MoveForScreen(); }
    // Reads the screen and moves the board by its row of the table.
    void MoveForScreen();
    void Fields(FieldVisitor& f) override;

    int screenWidth = 0, screenHeight = 0;
    Ref<SceneObject> boardManager;
    Ref<SceneObject> boardBackdrop;  // the frame and touch area under the board, moved with it
};

}  // namespace tw
