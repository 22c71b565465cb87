/*
 * Builds the picture controls and their windows out of shell widgets and connects them by
 * persistent calls and component fields; the work itself is left to the components attached here.
 * BuildScreenshotScreens runs the helpers in an order that matters: the capture component comes
 * before the share sheet and the notice that refer to it, the viewer before the gallery that opens
 * it, and later windows lie over earlier ones. Labels are made empty and get their words from
 * BindText by key. Call strings have the form "Type.Operation" and must match the registered names
 * exactly, capitals included.
 */
#include "screenshots/layout/screenshot_screens.h"

#include <string>

#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screenshots/check_scroll_rect_place.h"
#include "screenshots/layout/screenshot_layout.h"
#include "screenshots/screen_shot_handler.h"
#include "screenshots/screenshot_thumbnail.h"
#include "screenshots/share_screen_shot.h"
#include "screenshots/share_sheet_window.h"
#include "screenshots/show_gallery.h"
#include "screenshots/show_screenshot.h"
#include "screenshots/take_screen_shot.h"
#include "screenshots/take_screenshot.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"
#include "shell/shown_hidden_calls.h"

namespace tw {

namespace {

using Layout = ScreenshotLayout;

// A round glyph button of the side columns with its caption underneath.
Button& CaptionedButton(SceneObject& parent, const std::string& name, const std::string& icon,
                        std::string_view captionKey, Vec2 position) {
    Button& button = MakeIconButton(parent, name, "UI/Icons/" + icon + ".png", position, Layout::kSideButton);
    // The caption's centre lies 116 / 2 + 16 = 74 units below the button's centre, just clear of
    // the glyph.
    BindText(MakeLabel(button.object(), "Caption", "", {0, -Layout::kSideButton / 2 - 16}, {190, 34}, 27,
                       TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold),
             captionKey);
    return button;
}

// The viewer and the preview: the window's panel is its "Holder", with the picture
// ("TheScreenshotRaw") and its share button ("ShareImage"), so the picture grows and shrinks
// with the window.
PopUpWindow BuildPictureWindow(SceneObject& ui, const std::string& name, std::string_view titleKey) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, name, Layout::kPicturePanel, "");
    // The window is built with an empty title because the text comes from the localisation key.
    BindText(WindowTitle(window), titleKey);
    SceneObject& holder = *window.panel;
    holder.SetName("Holder");
    // The frame's outline lies 10 units in on three sides; at its foot a lip, the outline and a
    // shadow take 28: the picture stays inside all of them.
    constexpr float kRim = 12, kFoot = 30;
    // For the 558 × 992 picture this gives a frame of 582 × 1034: 12 more on each side, 12 at the
    // top and 30 at the foot.
    const Vec2 framed = Layout::kPictureHolder + Vec2{2 * kRim, kRim + kFoot};
    // The uneven rims need the frame's centre 9 units lower than the picture's, at 51 instead of
    // 60. Its edges are then at 568 and -466, against 556 and -436 for the picture, which leaves
    // the 12 above and 30 below.
    AddImage(UiRect(holder, "Frame", {0, Layout::kPictureY - (kFoot - kRim) / 2}, framed),
             SlicedPackSprite(app, "UI/PanelSky.png", framed, 60))
        .raycastTarget = false;
    auto& picture =
        UiRect(holder, "TheScreenshotRaw", {0, Layout::kPictureY}, Layout::kPictureHolder).AddComponent<RawImage>();
    picture.raycastTarget = false;
    Button& share = MakePillButton(holder, "ShareImage", "", {0, Layout::kShareY}, {420, 124}, "UI/ButtonSky.png");
    BindText(PillCaption(share), "share_TEXT");
    // The sharing component sits on the button itself, so the preview and the viewer each get
    // their own.
    auto& sharer = share.object().AddComponent<ShareScreenShot>();
    share.onClick.AddPersistentCall(sharer, "ShareScreenShot.ShareTheImage");
    return window;
}

// Makes the object the gallery is given as its screenShotTemplate. One RawImage serves both as the
// button's target graphic and as the picture ScreenshotThumbnail refers to, so the picture itself
// is what the player taps.
SceneObject& BuildThumbnailTemplate(Application& app) {
    SceneObject& thumbnail = app.CreateTemplate("Thumbnail");
    thumbnail.AddRect().sizeDelta = Layout::kThumbnail;
    auto& picture = thumbnail.AddComponent<RawImage>();
    auto& button = thumbnail.AddComponent<Button>();
    button.targetGraphic = &picture;
    AddClickSound(button);
    // On a 270 × 480 thumbnail this is (95, 200) from the centre. Half of the 88 unit button
    // reaches to (139, 244), so it overhangs the top right corner by 4 units each way.
    MakeIconButton(thumbnail, "Delete", "UI/Icons/Delete.png",
                   {Layout::kThumbnail.x / 2 - 40, Layout::kThumbnail.y / 2 - 40}, 88);
    auto& component = thumbnail.AddComponent<ScreenshotThumbnail>();
    component.sprite = &picture;
    return thumbnail;
}

// Needs the finished viewer window, which it hands to ShowGallery. The list is nested as
// ScrollRect, then the masking viewport, then the content that holds the grid.
void BuildGallery(SceneObject& ui, SceneObject& viewer, Button& openButton) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "Gallery", Layout::kGalleryPanel, "");
    BindText(WindowTitle(window), "galleryTitle_TEXT");
    OpenOnClick(openButton, *window.window);
    SceneObject& list = UiRect(*window.panel, "List", {0, -80}, Layout::kGalleryList);
    SceneObject& viewport = UiStretch(list, "Viewport");
    viewport.AddComponent<RectMask2D>();
    AddImage(viewport, nullptr, {1, 1, 1, 0});  // lets a drag between thumbnails reach the list
    SceneObject& content = UiStretch(viewport, "Content");
    RectTransform& rect = *content.rect();
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top as well, added rows extend it downwards and the first row keeps its place.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = Layout::kThumbnail;
    grid.cellSpacing = {Layout::kThumbnailSpacing, Layout::kThumbnailSpacing};
    grid.constraintCount = Layout::kThumbnailColumns;
    // Three columns and two gaps: 3 × 270 + 2 × 24 = 858 units. The left padding below is then
    // (900 - 858) / 2 = 21, which centres the grid in the list.
    const float across =
        Layout::kThumbnailColumns * Layout::kThumbnail.x + (Layout::kThumbnailColumns - 1) * Layout::kThumbnailSpacing;
    grid.padding = {(Layout::kGalleryList.x - across) / 2, 0, 12, 24};
    // Lets the content's height follow the grid's rows; a fixed height would not give the scroll
    // view the right range as pictures are added.
    content.AddComponent<ContentSizeFitter>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    // The watcher joins list and gallery: each value change of the scroll view runs its check, and
    // the gallery holds a reference to it to learn that an end was reached.
    auto& watcher = list.AddComponent<CheckScrollRectPlace>();
    watcher.scrollRect = &scroll;
    scroll.onValueChanged.AddPersistentCall(watcher, "CheckScrollRectPlace.CheckScrollRect");
    Text& empty = BindText(MakeLabel(*window.panel, "Empty", "", {0, 0}, {760, 200}, 48), "galleryEmpty_TEXT");
    // Starts hidden; the gallery gets it below as emptyHint.
    empty.object().SetActive(false);

    auto& gallery = window.window->AddComponent<ShowGallery>();
    gallery.screenShotShowScreen = &viewer;
    gallery.screenShotTemplate = &BuildThumbnailTemplate(app);
    gallery.whereToSpawn = &content;
    gallery.checkScrollRectPlace = &watcher;
    gallery.emptyHint = &empty.object();
}

// The notice has no logic of its own: `capture` receives the window and the path label, and the OK
// button calls back into it to hide the notice.
void BuildSavedNotice(SceneObject& ui, TakeScreenShot& capture) {
    PopUpWindow notice = BuildPopUpWindow(ui, "ScreenShotTakenUI", Layout::kNoticePanel, "");
    BindText(WindowTitle(notice), "picturesSavedTitle_TEXT");
    SceneObject& panel = *notice.panel;
    BindText(MakeLabel(panel, "Message", "", {0, 90}, {720, 120}, 46), "picturesSaved_TEXT");
    Text& path =
        MakeLabel(panel, "Path", "", {0, -40}, {740, 130}, 32, TextAnchor::MiddleCenter, {0.55f, 0.47f, 0.60f, 1});
    Button& ok = MakePillButton(panel, "OkButton", "", {0, -220}, {360, 124}, "UI/ButtonMint.png");
    BindText(PillCaption(ok), "ok_TEXT");
    ok.onClick.AddPersistentCall(capture, "TakeScreenShot.ScreenShootTakenUIHide");
    capture.screenShotTakenUI = notice.window;
    capture.screenShotTakenPath = &path;
}

// The game's own share sheet over the picture windows (and under the "Saved!" notice).
void BuildShareSheet(SceneObject& ui, TakeScreenShot& capture, SceneObject& holder) {
    PopUpWindow window = BuildPopUpWindow(ui, "ShareSheet", Layout::kSharePanel, "");
    BindText(WindowTitle(window), "share_TEXT");
    // The component goes on `holder`, outside the window it controls, so that closing the window
    // does not switch it off too.
    auto& sheet = holder.AddComponent<ShareSheetWindow>();
    sheet.sheet = window.window;
    sheet.animateWindow = window.animateWindow;
    sheet.takeScreenShot = &capture;
    struct Way {
        const char* name;
        const char* key;
        const char* operation;
        const char* pill;
    };
    // The rows appear from top to bottom in this order, so moving an entry moves its button.
    constexpr Way kWays[] = {
        {"SaveToPictures", "shareSheet_SavePictures_TEXT", "ShareSheetWindow.SaveToPictures", "UI/ButtonMint.png"},
        {"OpenFolder", "shareSheet_OpenFolder_TEXT", "ShareSheetWindow.OpenFolder", "UI/ButtonSky.png"},
        {"CopyPath", "shareSheet_CopyPath_TEXT", "ShareSheetWindow.CopyPath", "UI/ButtonLilac.png"},
        {"Cancel", "cancel_TEXT", "ShareSheetWindow.Cancel", "UI/Button.png"},
    };
    // Each button is placed 150 below the last, at 170, 20, -130 and -280. A fifth entry would
    // land at -430, close to the foot of the 900 unit panel at -450.
    float y = Layout::kShareFirstY;
    for (const Way& way : kWays) {
        Button& button = MakePillButton(*window.panel, way.name, "", {0, y}, Layout::kShareButton, way.pill);
        BindText(PillCaption(button), way.key);
        button.onClick.AddPersistentCall(sheet, way.operation);
        y -= Layout::kShareButtonStep;
    }
    // Closed by its corner button or the back key: the request ends unshared.
    window.window->AddComponent<ShownHiddenCalls>().onHidden.AddPersistentCall(sheet, "ShareSheetWindow.Cancel");
}

}  // namespace

void BuildScreenshotScreens(SceneObject& ui, SceneObject& camera, Component* dailyTasks) {
    // Must share the object with the Camera: the handler finds it with GetComponent when it awakes
    // and collects its picture after the render.
    camera.AddComponent<ScreenShotHandler>();

    // Measured from the top right corner. The centre is 1128 down and half the height is 144, so
    // the column starts 984 down, 4 units below the view buttons.
    SceneObject& column = UiRect(ui, "CaptureButtons", Layout::kColumnPosition, Layout::kColumnSize, {1, 1});
    auto& photo = column.AddComponent<TakeScreenshot>();
    // The two buttons sit at 72 and -72, which puts their centres 144 apart.
    CaptionedButton(column, "PhotoButton", "Camera", "button_Screenshot_TEXT", {0, Layout::kSideSpacing / 2})
        .onClick.AddPersistentCall(photo, "TakeScreenshot.DoIt");
    Button& galleryButton =
        CaptionedButton(column, "GalleryButton", "Gallery", "button_Gallery_TEXT", {0, -Layout::kSideSpacing / 2});
    PlaceBelowWindows(column);

    SceneObject& picturesPlace = UiRect(ui, "PicturesButtonPlace", Layout::kPicturesButtonPosition,
                                        {Layout::kSideButton, Layout::kSideButton}, {1, 1});
    // TakeScreenShot, which saves to Pictures, and TakeScreenshot on the column above are two
    // classes whose names differ only in one capital.
    auto& capture = picturesPlace.AddComponent<TakeScreenShot>();
    capture.dailyTasks = dailyTasks;
    CaptionedButton(picturesPlace, "PicturesButton", "Download", "savePictures_TEXT", {0, 0})
        .onClick.AddPersistentCall(capture, "TakeScreenShot.takeSceenShot");
    PlaceBelowWindows(picturesPlace);

    // The preview listens from the button column, which is on whenever the studio is: its
    // window is closed most of the time.
    PopUpWindow preview = BuildPictureWindow(ui, "ScreenshotPreview", "photoPreview_TEXT");
    column.AddComponent<ShowScreenshot>().screenShotUI = preview.window;

    PopUpWindow viewer = BuildPictureWindow(ui, "ScreenshotViewer", "photoViewer_TEXT");
    BuildGallery(ui, *viewer.window, galleryButton);
    // The viewer opens over the gallery.
    viewer.window->SetSiblingIndex(ui.childCount() - 1);
    // These two are built after the viewer has been moved to the end, so the sheet lies over the
    // viewer and the notice over both.
    BuildShareSheet(ui, capture, picturesPlace);
    BuildSavedNotice(ui, capture);
}

}  // namespace tw
