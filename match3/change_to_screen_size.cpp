/*
 * Computes how far the layout must shrink for the screen and applies that factor to the pieces
 * beside the board, the board included.
 */
#include "match3/change_to_screen_size.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/core/transform.h"

namespace tw {

// A screen of 1080 × 2400 makes the canvas 864 units wide, 0.8 of the 1080 in a 9 : 16 layout. A
// size of zero or less gives 1 and avoids the division.
float BoardScaleForScreen(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    // The canvas is always 1920 units high; its width follows the screen's shape.
    const float canvasWidth = Canvas::kReferenceHeight * static_cast<float>(width) / static_cast<float>(height);
    return std::min(1.0f, canvasWidth / Canvas::kReferenceWidth);
}

void ChangeToScreenSize::Fields(FieldVisitor& f) {
    TW_FIELDS(f, screenWidth, screenHeight, scale, boardManager);
}

void ChangeToScreenSize::MoveForScreen() {
    const Screen& screen = app().State<Screen>();
    screenWidth = screen.width;
    screenHeight = screen.height;
    // Dividing by the scale already applied keeps a second call from shrinking twice: going from
    // 0.8 back to 1 gives a factor of 1.25.
    const float fit = BoardScaleForScreen(screenWidth, screenHeight) / scale;  // again: from the last fit
    scale *= fit;
    SceneObject* root = boardManager ? boardManager->parent() : nullptr;
    if (!root || fit == 1) return;
    for (SceneObject* piece : root->children()) {
        RectTransform* rect = piece->rect();
        if (rect && !(rect->anchorMin == rect->anchorMax)) continue;  // stretched over the screen
        Transform& t = piece->transform;
        // Size and position take the same factor, so the pieces keep their arrangement.
        t.localScale = {t.localScale.x * fit, t.localScale.y * fit, t.localScale.z};
        if (rect)
            rect->anchoredPosition = rect->anchoredPosition * fit;
        else
            t.localPosition = {t.localPosition.x * fit, t.localPosition.y * fit, 0};
    }
}

}  // namespace tw
