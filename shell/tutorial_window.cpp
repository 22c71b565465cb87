/*
 * Steps through the tutorial by hiding one screen, moving a zero-based index and showing the next,
 * with the page numbers recoloured along the way. The two buttons call the same methods that are
 * registered as operations. Screens and page numbers are both addressed by that index, so their
 * lists must be in the same order. The label texts are refreshed separately, whenever the
 * translation handler announces a language change.
 */
#include "shell/tutorial_window.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tw {

void TutorialWindow::RegisterOperations(OperationRegistry& r) {
    r.Add("NextPage", &TutorialWindow::NextPage);
    r.Add("PreviousPage", &TutorialWindow::PreviousPage);
    r.Add("SetPageNumbersToTransparent", &TutorialWindow::SetPageNumbersToTransparent);
    r.Add("SetCurrentNumberToNONTransparent", &TutorialWindow::SetCurrentNumberToNONTransparent);
}

// No page is switched on or off here, so the scene must start with the first screen shown and the
// others hidden to match index 0. The labels are not filled here either; that is left to the
// language event.
void TutorialWindow::Start() {
    // Only the presence of the key counts, not the value stored under it.
    if (tutorialWindowObject) tutorialWindowObject->SetActive(!app().prefs().HasKey(kSawTutorialKey));
    currentIndex = 0;
    if (advanceButton) advanceButton->onClick.AddListener(*this, [this] { NextPage(); });
    if (returnButton) returnButton->onClick.AddListener(*this, [this] { PreviousPage(); });
    SetPageNumbersToTransparent();
    SetCurrentNumberToNONTransparent(0);
    if (translationHandler)
        translationHandler->onLanguageChange.Subscribe(*this,
                                                       [this](Component*, const LanguageChange&) { UpdateTexts(); });
}

// The pointers lead into this component, so the array must not outlive it. The first page has
// three texts and the other three have four: 1 + 3 + 3 * 4 = 16. A new label needs an entry here,
// a larger array size and a place in Fields.
std::array<TutorialWindow::KeyedLabel, 16> TutorialWindow::KeyedLabels() {
    return {{
        {"tutorialText_Title", &tutorialText_Title},
        {"tutorialText_1_PAGE1", &tutorialText_1_PAGE1},
        {"tutorialText_2_PAGE1", &tutorialText_2_PAGE1},
        {"tutorialText_3_PAGE1", &tutorialText_3_PAGE1},
        {"tutorialText_1_PAGE2", &tutorialText_1_PAGE2},
        {"tutorialText_2_PAGE2", &tutorialText_2_PAGE2},
        {"tutorialText_3_PAGE2", &tutorialText_3_PAGE2},
        {"tutorialText_4_PAGE2", &tutorialText_4_PAGE2},
        {"tutorialText_1_PAGE3", &tutorialText_1_PAGE3},
        {"tutorialText_2_PAGE3", &tutorialText_2_PAGE3},
        {"tutorialText_3_PAGE3", &tutorialText_3_PAGE3},
        {"tutorialText_4_PAGE3", &tutorialText_4_PAGE3},
        {"tutorialText_1_PAGE4", &tutorialText_1_PAGE4},
        {"tutorialText_2_PAGE4", &tutorialText_2_PAGE4},
        {"tutorialText_3_PAGE4", &tutorialText_3_PAGE4},
        {"tutorialText_4_PAGE4", &tutorialText_4_PAGE4},
    }};
}

void TutorialWindow::UpdateTexts() {
    if (!translationHandler) return;
    for (const KeyedLabel& keyed : KeyedLabels()) SetTranslation(translationHandler->GetText(keyed.key), *keyed.label);
}

void TutorialWindow::NextPage() {
    // Written before the limit is checked, so a press on the last page also marks the tutorial as
    // seen.
    app().prefs().SetInt(kSawTutorialKey, 1);
    // Index 3 is the fourth page. The limit is fixed and does not follow the size of
    // tutorialScreens.
    if (currentIndex >= 3) return;
    ShowPage(currentIndex, false);
    SetPageNumbersToTransparent();
    ++currentIndex;
    ShowPage(currentIndex, true);
    SetCurrentNumberToNONTransparent(currentIndex);
}

// Mirrors NextPage but leaves the saved key alone, so going back never marks the tutorial as seen.
void TutorialWindow::PreviousPage() {
    if (currentIndex <= 0) return;
    ShowPage(currentIndex, false);
    SetPageNumbersToTransparent();
    --currentIndex;
    ShowPage(currentIndex, true);
    SetCurrentNumberToNONTransparent(currentIndex);
}

void TutorialWindow::SetTranslation(const std::optional<std::string>& text, Ref<Text>& label) {
    if (text && label) label->text = *text;
}

// Despite the name the numbers stay opaque: each turns grey at 84 / 255, about 0.33, with an alpha
// of 1. Call this before whitening the current number, or that one turns grey too.
void TutorialWindow::SetPageNumbersToTransparent() {
    for (int i = 0; i < static_cast<int>(pageNumbers.size()); ++i)
        ColourNumber(i, {kGreyChannel, kGreyChannel, kGreyChannel, 1});
}

void TutorialWindow::SetCurrentNumberToNONTransparent(int index) { ColourNumber(index, Color::White()); }

// An index outside the list or an empty reference is skipped silently, while the callers still
// move currentIndex.
void TutorialWindow::ShowPage(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(tutorialScreens.size())) return;
    if (auto& page = tutorialScreens[static_cast<std::size_t>(index)]) page->SetActive(shown);
}

void TutorialWindow::ColourNumber(int index, Color colour) {
    if (index < 0 || index >= static_cast<int>(pageNumbers.size())) return;
    SceneObject* number = pageNumbers[static_cast<std::size_t>(index)].get();
    if (!number) return;
    if (Text* label = number->GetComponentInChildren<Text>(true)) label->color = colour;
}

void TutorialWindow::Fields(FieldVisitor& f) {
    TW_FIELDS(f, tutorialWindowObject, translationHandler, tutorialScreens, pageNumbers, advanceButton, returnButton,
              currentIndex);
    TW_FIELDS(f, tutorialText_Title, tutorialText_1_PAGE1, tutorialText_2_PAGE1, tutorialText_3_PAGE1,
              tutorialText_1_PAGE2, tutorialText_2_PAGE2, tutorialText_3_PAGE2, tutorialText_4_PAGE2,
              tutorialText_1_PAGE3, tutorialText_2_PAGE3, tutorialText_3_PAGE3, tutorialText_4_PAGE3,
              tutorialText_1_PAGE4, tutorialText_2_PAGE4, tutorialText_3_PAGE4, tutorialText_4_PAGE4);
}

}  // namespace tw
