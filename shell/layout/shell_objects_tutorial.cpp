// The tutorial window: four pages of texts (the text store replaces them with the chosen
// language), page numbers, and the buttons that turn the pages.
#include <array>

#include "localisation/bind_text.h"
#include "localisation/scene_texts.h"
#include "localisation/translation_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"
#include "shell/tutorial_window.h"

namespace tw {

namespace {

constexpr Vec2 kWindowSize{940, 1560};

// A page can have at most four lines, because PageLabel has four slots for each page.
struct TutorialPage {
    const char* picture;
    int lines;  // texts "tutorialText_<line>_PAGE<page>", from 1
};

// The page count 4 is also written out in PageLabel's table and in both loops of
// BuildTutorialWindow, so a new page means changing all of those, along with the label fields of
// TutorialWindow.
constexpr std::array<TutorialPage, 4> kPages{{
    {"UI/Icons/Doll.png", 3},
    {"UI/Coin.png", 4},
    {"UI/Icons/Palette.png", 4},
    {"UI/Icons/Gift.png", 4},
}};

// The label slots of the window for page `page` (0-based), line `line`.
Ref<Text>* PageLabel(TutorialWindow& t, int page, int line) {
    std::array<std::array<Ref<Text>*, 4>, 4> slots{{
        {&t.tutorialText_1_PAGE1, &t.tutorialText_2_PAGE1, &t.tutorialText_3_PAGE1, nullptr},
        {&t.tutorialText_1_PAGE2, &t.tutorialText_2_PAGE2, &t.tutorialText_3_PAGE2, &t.tutorialText_4_PAGE2},
        {&t.tutorialText_1_PAGE3, &t.tutorialText_2_PAGE3, &t.tutorialText_3_PAGE3, &t.tutorialText_4_PAGE3},
        {&t.tutorialText_1_PAGE4, &t.tutorialText_2_PAGE4, &t.tutorialText_3_PAGE4, &t.tutorialText_4_PAGE4},
    }};
    return slots[static_cast<std::size_t>(page)][static_cast<std::size_t>(line)];
}

SceneObject& BuildPage(SceneObject& panel, TutorialWindow& tutorial, int index) {
    Application& app = panel.app();
    const TutorialPage& content = kPages[static_cast<std::size_t>(index)];
    SceneObject& page = UiStretch(panel, "Page" + std::to_string(index + 1));
    SceneObject& picture = UiRect(page, "Picture", {0, 430}, {260, 260});
    AddImage(picture, PackSprite(app, content.picture)).preserveAspect = true;
    // Lines are 130 high and step down by 135, so four of them are centred at 200, 65, -70 and
    // -205. The last ends at -270, clear of the start button, whose top edge is at -320.
    float y = 200;
    for (int line = 0; line < content.lines; ++line) {
        // The label is named after its text's key, which the text store binds by name.
        const std::string key = "tutorialText_" + std::to_string(line + 1) + "_PAGE" + std::to_string(index + 1);
        const bool headline = index == 0 && line == 0;
        Text& label = MakeLabel(page, key, SceneText(app, key), {0, y}, {780, 130}, headline ? 60 : 48,
                                TextAnchor::MiddleCenter, headline ? ShellColours::kTitle : ShellColours::kInk,
                                headline ? FontStyle::Bold : FontStyle::Normal);
        *PageLabel(tutorial, index, line) = &label;
        y -= 135;
    }
    // Only the first page starts visible, since all the pages fill the same area of the panel.
    page.SetActive(index == 0);
    return page;
}

}  // namespace

TutorialWindow& BuildTutorialWindow(SceneObject& ui) {
    Application& app = ui.app();
    // The handler is a sibling of the window, not a child, so it stays active while the window is
    // still hidden.
    SceneObject& holder = app.CreateObject("TutorialHandler", &ui);
    holder.AddRect();
    auto& tutorial = holder.AddComponent<TutorialWindow>();

    PopUpWindow window = BuildPopUpWindow(ui, "TutorialWindow", kWindowSize, SceneText(app, "tutorialText_Title"));
    tutorial.tutorialWindowObject = window.window;
    tutorial.tutorialText_Title = window.title->GetComponent<Text>();
    // Looked up once, here, so the translation objects must already exist; BuildEventHandler
    // builds them.
    tutorial.translationHandler = FindTranslationHandler(app);
    SceneObject& panel = *window.panel;
    // Pages are pushed in order, so an index into tutorialScreens is the page number less one. The
    // pageNumbers list filled below follows the same order.
    for (int i = 0; i < 4; ++i) tutorial.tutorialScreens.push_back(&BuildPage(panel, tutorial, i));

    SceneObject& numbers = UiRect(panel, "PageNumbers", {0, -580}, {480, 100});
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres the four badges: x is -180, -60, 60 and 180, with 24 units
        // between the 96-wide circles.
        SceneObject& number = UiRect(numbers, "Number" + std::to_string(i + 1), {(i - 1.5f) * 120, 0}, {96, 96});
        AddImage(number, PackSprite(app, "UI/ButtonRound.png"), {0.72f, 0.55f, 0.93f, 1});
        SceneObject& label = UiStretch(number, "Text");
        label.rect()->anchoredPosition = {0, 3};
        AddLabel(label, std::to_string(i + 1), 52, TextAnchor::MiddleCenter, ShellColours::kWhite, FontStyle::Bold);
        tutorial.pageNumbers.push_back(&number);
    }
    // No click call is attached to the two page-turning buttons here; the component gets them
    // through these fields.
    tutorial.returnButton = &MakeIconButton(panel, "ReturnButton", "UI/Icons/Back.png", {-330, -580}, 140);
    tutorial.advanceButton = &MakeIconButton(panel, "AdvanceButton", "UI/Icons/Next.png", {330, -580}, 140);

    // As a child of the last page, the button shows only with that page. The page list must
    // therefore be full before this line, as back() on an empty list is undefined.
    Button& play =
        MakePillButton(*tutorial.tutorialScreens.back(), "StartButton", "", {0, -390}, {520, 140}, "UI/ButtonMint.png");
    BindText(PillCaption(play), "tutorialText_Start_PAGE4");
    play.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    return tutorial;
}

}  // namespace tw
