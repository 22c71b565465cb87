#include "match3/change_to_screen_size.h"

#include <array>

#include "platform/render/screen.h"

namespace tw {

namespace {

struct ScreenRow {
    int widthFrom, widthTo, heightFrom, heightTo;
    Vec2 move;
};

// First matching row wins.
constexpr std::array<ScreenRow, 7> kRows{{
    {0, 480, 0, 800, {35, -20}},
    {0, 720, 1281, 1600, {-50, 70}},
    {721, 768, 0, 1600, {-50, 70}},
    {0, 1080, 1921, 2160, {-35, 50}},
    {0, 1080, 2161, 2400, {-70, 90}},
    {0, 1440, 2561, 2960, {-20, 65}},
    {0, 1440, 2961, 3200, {-64, 90}},
}};

}  // namespace

std::optional<Vec2> BoardMoveForScreen(int width, int height) {
    for (const ScreenRow& row : kRows)
        if (width >= row.widthFrom && width <= row.widthTo && height >= row.heightFrom && height <= row.heightTo)
            return row.move;
    return std::nullopt;
}

void ChangeToScreenSize::Fields(FieldVisitor& f) {
    f("screenWidth", screenWidth);
    f("screenHeight", screenHeight);
    f("boardManager", boardManager);
    f("boardBackdrop", boardBackdrop);
}

void ChangeToScreenSize::MoveForScreen() {
    const Screen& screen = app().State<Screen>();
    screenWidth = screen.width;
    screenHeight = screen.height;
    const auto move = BoardMoveForScreen(screenWidth, screenHeight);
    if (!move) return;
    if (boardManager) {
        Vec3& at = boardManager->transform.localPosition;
        at = {at.x + move->x, at.y + move->y, 0};
    }
    if (RectTransform* rect = boardBackdrop ? boardBackdrop->rect() : nullptr)
        rect->anchoredPosition = rect->anchoredPosition + *move;
}

}  // namespace tw
