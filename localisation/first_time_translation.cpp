/*
 * Runs the first language choice, with the stored preference as the only record of it. On waking,
 * an existing preference is announced straight away; otherwise the screen opens on a language
 * derived from the device. Each selection rewrites the preference, the screen's words and the
 * marks together, and confirming raises the event with whatever the preference then holds.
 */
#include "localisation/first_time_translation.h"

#include <array>

#include "platform/prefs/preferences.h"
#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

// The screen speaks the language being chosen, from its own words (no file is loaded yet).
struct ScreenWords {
    const char* title;
    const char* ok;
};

// Indexed by the value of Languages, so the rows must keep the enumeration's order: japanese = 4
// takes the fifth row.
constexpr std::array<ScreenWords, 6> kScreenWords{{
    {"Choose your language", "This one!"},
    {"Escolha sua Linguagem", "É esta!"},
    {"Elige tu idioma", "Éste!"},
    {"Scegli la tua Lingua", "Questo!"},
    {"言語を選んでください", "これです!"},
    {"언어를 선택하세요", "이 하나!"},
}};

}  // namespace

void FirstTimeTranslation::RegisterOperations(OperationRegistry& r) {
    r.Add("SetEnglish", &FirstTimeTranslation::SetEnglish);
    r.Add("SetPortuguese", &FirstTimeTranslation::SetPortuguese);
    r.Add("SetSpanish", &FirstTimeTranslation::SetSpanish);
    r.Add("SetItalian", &FirstTimeTranslation::SetItalian);
    r.Add("SetJapanese", &FirstTimeTranslation::SetJapanese);
    r.Add("SetKorean", &FirstTimeTranslation::SetKorean);
    r.Add("SetSelectedLanguage", &FirstTimeTranslation::SetSelectedLanguage);
}

void FirstTimeTranslation::Fields(FieldVisitor& f) {
    TW_FIELDS(f, titleText, okText, okButton, languageSelectScreen, playerPrefsWichLanguage, selectedMarks);
    f.Hidden(onLanguageChoosen);
}

void FirstTimeTranslation::Awake() {
    // Attached before the early return below, so OK works whether or not a choice was already
    // stored.
    if (okButton) okButton->onClick.AddListener(*this, [this] { SetSelectedLanguage(); });
    // With a stored choice the screen is not opened here and the choice is passed on as if OK had
    // been pressed.
    if (app().prefs().HasKey(playerPrefsWichLanguage)) {
        SetSelectedLanguage();
        return;
    }
    if (languageSelectScreen) languageSelectScreen->SetActive(true);
    // This also stores the preselected language, so OK has a value to announce even if no language
    // button is pressed.
    Select(PreselectedLanguage(app()));
}

void FirstTimeTranslation::SetSelectedLanguage() {
    // The name is read back from the preferences, so Select must have run, or a choice been stored
    // earlier, before this is called.
    if (onLanguageChoosen.HasListeners())
        onLanguageChoosen.Raise(this, LanguageChoosen{app().prefs().GetString(playerPrefsWichLanguage)});
}

void FirstTimeTranslation::Select(Languages language) {
    app().prefs().SetString(playerPrefsWichLanguage, std::string(LanguageName(language)));
    const ScreenWords& words = kScreenWords[static_cast<std::size_t>(language)];
    if (titleText) titleText->text = words.title;
    if (okText) okText->text = words.ok;
    // The list may be shorter than the languages or have empty entries; each mark present is
    // switched on or off, so the previous one goes out.
    for (std::size_t i = 0; i < selectedMarks.size(); ++i)
        if (selectedMarks[i]) selectedMarks[i]->SetActive(i == static_cast<std::size_t>(language));
}

Languages PreselectedLanguage(Application& app) {
    switch (AppInfo::Language(app)) {
        case SystemLanguage::Portuguese:
            return Languages::portuguese;
        case SystemLanguage::Spanish:
            return Languages::spanish;
        case SystemLanguage::Italian:
            return Languages::italian;
        case SystemLanguage::Korean:
            return Languages::korean;
        case SystemLanguage::Japanese:
            return Languages::japanese;
        // A device language outside the game's six starts the screen in English.
        default:
            return Languages::english;
    }
}

}  // namespace tw
