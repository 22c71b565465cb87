// The saved scenes: the editor's buttons at the top left that open them and save the
// picture, the window of scene cards, and the card template with its miniature.
#include "dressup/layout/scroll_view.h"
#include "dressup/empty_list_hint.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"
#include "studio/layout/saved_studio_parts.h"
#include "studio/save_scene.h"

namespace tw {

namespace {

using Saved = SavedStudioLayout;

constexpr Vec2 kWindowSize{1040, 1640};
constexpr float kCardSpacing = 14;

SceneObject& PictureLayer(SceneObject& card, const std::string& name) {
    const Vec2 size{Saved::kSceneCardPictureWidth, Saved::kSceneCardPictureHeight};
    return UiRect(card, name, {0, -size.y / 2 - 8}, size, {0.5f, 1});
}

void PictureImage(SceneObject& card, const std::string& name) {
    Image& image = AddImage(PictureLayer(card, name), nullptr);
    image.raycastTarget = false;
    image.SetEnabled(false);  // until the saved picture is drawn into it
}

// A card: the picture (background, the objects at card size, the frame) and, under it, delete
// and update. The card itself reopens the scene.
SceneObject& MakeSceneCardTemplate(Application& app) {
    const Vec2 size{Saved::kSceneCardPictureWidth + 16, Saved::kSceneCardPictureHeight + 16 + Saved::kSceneCardStrip};
    SceneObject& card = app.CreateTemplate("SceneCard");
    card.AddRect().sizeDelta = size;
    card.SetActive(false);
    Image& backdrop = AddImage(card, SlicedPackSprite(app, "UI/PanelLilac.png", size, 60, 36));
    auto& button = card.AddComponent<Button>();
    button.targetGraphic = &backdrop;
    AddClickSound(button);
    PictureImage(card, "Background");
    // The miniature's objects stay inside the picture.
    PictureLayer(card, "SpawnCopies").AddComponent<RectMask2D>();
    PictureImage(card, "ComicFrames");
    const float y = -size.y / 2 + Saved::kSceneCardStrip / 2 + 4;
    MakeIconButton(card, "Delete", "UI/Icons/Delete.png", {-size.x / 2 + 60, y}, 76);
    MakeIconButton(card, "Update", "UI/Icons/Reset.png", {size.x / 2 - 60, y}, 76);
    return card;
}

void BuildSceneButtons(SavedStudioParts& parts, SceneObject& column, SceneObject& window) {
    StudioScreenParts& screen = *parts.screen;
    Button& show = CaptionedButton(column, "ShowScenesButton", "Gallery", "button_ShowScenes_TEXT", {0, 86},
                                   Saved::kModeButton, {*parts.saveScene, &SaveScene::ShowScenes});
    OpenOnClick(show, window);
    Button& save = CaptionedButton(column, "SaveSceneButton", "Heart", "button_SaveScene_TEXT", {0, -74},
                                   Saved::kModeButton, {*parts.saveScene, &SaveScene::AddScene});
    OpenOnClick(save, window);
    column.SetActive(false);
    screen.uiObjects->showSavedScenes = &column;
}

}  // namespace

void BuildSavedScenes(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Application& app = *screen.app;
    SaveScene& scenes = *parts.saveScene;

    // The buttons come first, so that the window covers them.
    SceneObject& buttons = UiRect(*screen.ui, "SceneButtons", {110, -290}, {200, 340}, {0, 1});
    PopUpWindow window = BuildPopUpWindow(*screen.ui, "SavedScenes", kWindowSize, "");
    BindText(WindowTitle(window), "savedScenes_Title_TEXT");
    // The close button and the list are the window's own children; all of it grows and shrinks.
    window.closeButton->object().SetParent(window.window);
    window.animateWindow->objectToAnimate = window.window;
    const Vec2 listSize{kWindowSize.x - 40, kWindowSize.y - 250};
    ScrollView list = MakeScrollView(*window.window, "Scroll", {0, kWindowSize.y / 2 - 200}, listSize, false);
    list.view->rect()->anchorMin = list.view->rect()->anchorMax = {0.5f, 0.5f};
    RectTransform& content = *list.content->rect();
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& grid = list.content->AddComponent<GridLayoutGroup>();
    const Vec2 cell{Saved::kSceneCardPictureWidth + 16, Saved::kSceneCardPictureHeight + 16 + Saved::kSceneCardStrip};
    grid.cellSize = cell;
    grid.cellSpacing = {kCardSpacing, kCardSpacing};
    grid.constraintCount = Saved::kSceneCardColumns;
    const float across = Saved::kSceneCardColumns * cell.x + (Saved::kSceneCardColumns - 1) * kCardSpacing;
    grid.padding = {(listSize.x - across) / 2, 0, 12, 24};
    list.content->AddComponent<ContentSizeFitter>();
    list.scroll->content = list.content;
    // Behind the cards: how to make one, while there is none.
    SceneObject& empty =
        BindText(MakeLabel(*list.viewport, "Empty", "", {0, 0}, {listSize.x - 120, 300}, 46), "scenesEmpty_TEXT")
            .object();
    empty.SetSiblingIndex(0);
    auto& showEmpty = list.view->AddComponent<EmptyListHint>();
    showEmpty.list = list.content;
    showEmpty.hint = &empty;
    scenes.whereToSpawnSceneCards = list.content;
    scenes.sizeOnCard = Saved::kSceneCardScale;
    scenes.sceneCardTemplate = &MakeSceneCardTemplate(app);

    BuildSceneButtons(parts, buttons, *window.window);
}

}  // namespace tw
