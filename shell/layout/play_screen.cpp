/*
 * Builds the start screen and the team and news windows over it. Captions are made empty and bound
 * to text keys, and much of the behaviour is attached as calls stored on the buttons, naming their
 * operation as text. `BuildStartScreen` has to run before `BuildTeamScreen`, which looks up the
 * team button by name to connect its window. The news window comes with a `NewsScreenHandler`,
 * which is returned to the caller.
 */
#include "shell/layout/play_screen.h"

#include <array>
#include <string>

#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/link_buttons.h"
#include "shell/news_screen_handler.h"
#include "shell/pack_image.h"
#include "shell/play_sound.h"
#include "shell/scene_buttons.h"
#include "shell/shell_settings.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// The channels are FF, B0 and 8D divided by 255 and rounded: 176 / 255 is 0.69 and 141 / 255 is
// 0.55. The eyebrows take this tint too, so they match the hair.
constexpr Color kHairTint{1.0f, 0.69f, 0.55f, 1};  // the default hair colour FFB08D

// `slot` serves both as the piece's object name and as its folder, so it must be spelt as the
// folder is. `number` is the picture's file name in that folder.
struct Layer {
    const char* slot;
    int number;
    bool tinted;
};

// A character drawn from its pieces, which share one canvas so they line up.
void BuildCharacter(SceneObject& parent, const std::string& name, const std::string& folder, Vec2 position, Vec2 size,
                    const std::array<Layer, 10>& layers) {
    SceneObject& character = UiRect(parent, name, position, size);
    // The order of the layers is the drawing order: a later piece covers an earlier one, which is
    // why the body comes first and the hair last.
    for (const Layer& layer : layers) {
        SceneObject& piece = UiStretch(character, layer.slot);
        AddImage(piece, nullptr, layer.tinted ? kHairTint : ShellColours::kWhite).raycastTarget = false;
        // For the doll's eyes this gives "Assets/Clothes/Doll/" + "Eyes" + "/" + "7" + ".png". The
        // image itself starts without a sprite; the address is left to `PackImage`.
        piece.AddComponent<PackImage>().address = folder + layer.slot + "/" + std::to_string(layer.number) + ".png";
    }
}

void BuildTitle(SceneObject& ui) {
    Application& app = ui.app();
    // One size serves both the rectangle and the sprite made for it, so change the two together
    // through this constant.
    constexpr Vec2 kRibbon{860, 230};
    SceneObject& logo = UiRect(ui, "Logo", {0, 680}, kRibbon);
    AddImage(logo, PillSprite(app, "UI/Button.png", kRibbon));
    SceneObject& title = UiStretch(logo, "Title");
    title.rect()->anchoredPosition = {0, 8};
    BindText(AddLabel(title, "", 128, TextAnchor::MiddleCenter, ShellColours::kWhite, FontStyle::Bold),
             "gameTitle_TEXT");
    constexpr Vec2 kTag{520, 96};
    SceneObject& tag = UiRect(ui, "Subtitle", {0, 530}, kTag);
    AddImage(tag, PillSprite(app, "UI/ButtonLilac.png", kTag));
    BindText(AddLabel(UiStretch(tag, "Text"), "", 50, TextAnchor::MiddleCenter, ShellColours::kWhite, FontStyle::Bold),
             "gameSubtitle_TEXT");
}

void BuildCharacters(SceneObject& ui) {
    // All ten entries are needed. `std::array` would fill a missing one with a null `slot`, which
    // cannot be joined to the folder path.
    BuildCharacter(ui, "Doll", "Assets/Clothes/Doll/", {-150, -40}, {640, 960},
                   {{{"Body", 1, false},
                     {"Head", 1, false},
                     {"Blush", 1, false},
                     {"Eyes", 7, false},
                     {"Eyebrows", 1, true},
                     {"Mouth", 1, false},
                     {"Shoes", 3, false},
                     {"Pants", 1, false},
                     {"FullOutfit", 5, false},
                     {"Hair", 12, true}}});
    // Drawn after the doll, so it covers her where the two overlap. Its numbers count within its
    // own folder, and its box of 480 by 720 keeps the same 2:3 shape as the doll's 640 by 960.
    BuildCharacter(ui, "Pet", "Assets/Clothes/BabyDoll/", {260, -180}, {480, 720},
                   {{{"Body", 1, false},
                     {"Head", 1, false},
                     {"Blush", 1, false},
                     {"Eyes", 1, false},
                     {"Eyebrows", 1, true},
                     {"Mouth", 1, false},
                     {"Shoes", 27, false},
                     {"Pants", 2, false},
                     {"Shirt", 1, false},
                     {"Hair", 1, true}}});
}

// Binds a button's caption to its key and names it after the key, as the start screen's
// labels are named.
void BindCaption(Button& button, const std::string& key) { BindText(PillCaption(button), key).object().SetName(key); }

void BuildStartButtons(SceneObject& ui) {
    Application& app = ui.app();
    constexpr Vec2 kHint{720, 86};
    SceneObject& hint = UiRect(ui, "TouchTheButton", {0, -560}, kHint);
    AddImage(hint, SlicedPackSprite(app, "UI/Panel.png", kHint, 40), {1, 1, 1, 0.9f});
    // Inset, so that a long sentence keeps clear of the pill's rounded ends.
    BindText(AddLabel(UiStretch(hint, "touchTheButton_TEXT", Vec2{28, 0}), "", 44), "touchTheButton_TEXT");

    // Left of centre: the care mode's "Baby" button sits beside it.
    Button& studio = MakePillButton(ui, "StudioButton", "", {-150, -700}, {560, 180}, "UI/ButtonMint.png");
    BindText(PillCaption(studio), "button_Play_TEXT");
    auto& scene = studio.object().AddComponent<PlayButton>();
    // The text "Studio" is stored with the call and passed to `ChanToScene` at each click.
    studio.onClick.AddPersistentCall(scene, "PlayButton.ChanToScene", {std::string("Studio")});

    // `BuildTeamScreen` finds this button by the name "OurTeamButton", so the two must change
    // together. With centres at -235 and 235 and a width of 430, it stands 40 from the privacy
    // button.
    Button& team = MakePillButton(ui, "OurTeamButton", "", {-235, -860}, {430, 116}, "UI/ButtonLilac.png");
    BindCaption(team, "ourTeam_TEXT");
    Button& privacy = MakePillButton(ui, "PrivacyButton", "", {235, -860}, {430, 116}, "UI/ButtonSky.png");
    BindCaption(privacy, "privacyPolicie_TEXT");
    auto& policy = privacy.object().AddComponent<PrivacyPolicy>();
    privacy.onClick.AddPersistentCall(policy, "PrivacyPolicy.ShowPrivacy");
}

}  // namespace

void BuildStartScreen(SceneObject& ui) {
    // The background goes in first so that the title, the characters and the buttons are drawn
    // over it.
    SceneObject& background = UiStretch(ui, "Background");
    AddImage(background, nullptr).raycastTarget = false;
    background.AddComponent<PackImage>().address = "Assets/Clothes/Background/1.png";
    BuildTitle(ui);
    BuildCharacters(ui);
    BuildStartButtons(ui);
}

void BuildTeamScreen(SceneObject& ui) {
    PopUpWindow window = BuildPopUpWindow(ui, "OurTeamScreen", {900, 1240}, "");
    BindText(WindowTitle(window), "ourTeamSreen_Title_TEXT");
    // The title's object takes the key as its name, as the role labels below do.
    window.title->SetName("ourTeamSreen_Title_TEXT");
    SceneObject& panel = *window.panel;
    // Each role's label is named after its key; the names under it after the role.
    struct Row {
        const char* role;
        const char* key;
        const char* namesKey;
    };
    // The roles land at y = 330, 150 and -30, each with its names 70 lower, at 260, 80 and -100.
    // The line about bugs at -240 is placed by hand, so a fourth role would run into it.
    float y = 330;
    for (const Row& row : {Row{"Developer", "ourTeamSreen_Developer_TEXT", "ourTeamSreen_DeveloperNames_TEXT"},
                           Row{"Designer", "ourTeamSreen_Designer_TEXT", "ourTeamSreen_DesignerNames_TEXT"},
                           Row{"Artists", "ourTeamSreen_Artists_TEXT", "ourTeamSreen_ArtistsNames_TEXT"}}) {
        BindText(MakeLabel(panel, row.key, "", {0, y}, {760, 70}, 50, TextAnchor::MiddleCenter, ShellColours::kTitle,
                           FontStyle::Bold),
                 row.key);
        BindText(MakeLabel(panel, std::string(row.role) + "Names", "", {0, y - 70}, {760, 70}, 46), row.namesKey);
        y -= 180;
    }
    BindText(MakeLabel(panel, "ourTeamSreen_Bugs_TEXT", "", {0, -240}, {760, 130}, 42), "ourTeamSreen_Bugs_TEXT");
    Button& follow = MakePillButton(panel, "FollowUsButton", "", {0, -430}, {480, 130}, "UI/Button.png");
    BindCaption(follow, "ourTeamSreen_FollowUS_TEXT");
    auto& social = follow.object().AddComponent<SocialMedia>();
    // The address is copied into the stored call when the screen is built, so the button itself
    // keeps no link to the settings.
    follow.onClick.AddPersistentCall(social, "SocialMedia.OpenWebsite", {std::string(ShellSettings::kStudioWebsite)});

    Button* team = nullptr;
    // If the start screen's button is not there, the window is still built, but nothing here opens
    // it.
    if (SceneObject* button = ui.Find("OurTeamButton")) team = button->GetComponent<Button>();
    if (team) OpenOnClick(*team, *window.window);
}

NewsScreenHandler& BuildNewsScreen(SceneObject& ui) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "NewsScreen", {900, 1180}, "");
    BindText(WindowTitle(window), "newsTitle_TEXT");
    SceneObject& panel = *window.panel;
    SceneObject& picture = UiRect(panel, "Picture", {0, 300}, {260, 260});
    AddImage(picture, PackSprite(app, "UI/Icons/Gift.png")).preserveAspect = true;
    BindText(MakeLabel(panel, "news_TEXT", "", {0, 20}, {760, 260}, 46), "news_TEXT");

    Button& ok = MakePillButton(panel, "OkButton", "", {0, -390}, {420, 130}, "UI/ButtonMint.png");
    BindText(PillCaption(ok), "ok_TEXT");
    // The first of two calls on this button: the handler's is added further down, once the handler
    // exists.
    ok.onClick.AddPersistentCall(*window.animateWindow, "AnimateWindow.CloseWindow");

    SceneObject& row = UiRect(panel, "DontShowAgainRow", {0, -210}, {700, 110});
    SceneObject& box = UiRect(row, "DontShowAgain", {-290, 0}, {100, 100});
    Image& boxImage = AddImage(box, SlicedPackSprite(app, "UI/Panel.png", {100, 100}, 56, 26));
    SceneObject& check = UiStretch(box, "Checkmark", -6);
    Image& checkImage = AddImage(check, PackSprite(app, "UI/Icons/Check.png"));
    // The check lies over the box, so it must not take the touches meant for the toggle.
    checkImage.raycastTarget = false;
    auto& toggle = box.AddComponent<Toggle>();
    toggle.targetGraphic = &boxImage;
    toggle.graphic = &checkImage;
    toggle.isOn = false;
    // Ticking the box only plays the click sound. Nothing is stored at this point; the handler
    // keeps a reference to the toggle and is called when the window is dismissed.
    toggle.onValueChanged.AddListener(toggle, [&app](bool) { PlaySoundAt(app, ScenePaths::kClickSoundPath); });
    BindText(MakeLabel(row, "dontShowAgain_TEXT", "", {70, 0}, {520, 100}, 44, TextAnchor::MiddleLeft),
             "dontShowAgain_TEXT");

    // The handler lives beside the window, not in it, so hiding the news does not deactivate the
    // handler as well.
    SceneObject& holder = app.CreateObject("NewsHandler", &ui);
    holder.AddRect();
    auto& handler = holder.AddComponent<NewsScreenHandler>();
    handler.newsScreen = window.window;
    handler.dontShowAgain_Toggle = &toggle;
    // `CloseWindow` only starts the shrinking and the window is deactivated in a later step, so
    // the toggle is still there when the handler is called.
    ok.onClick.AddPersistentCall(handler, "NewsScreenHandler.SetDontShowAgain");
    // The corner button needs the same call, or a ticked box would count only when the player
    // leaves with OK.
    window.closeButton->onClick.AddPersistentCall(handler, "NewsScreenHandler.SetDontShowAgain");
    return handler;
}

}  // namespace tw
