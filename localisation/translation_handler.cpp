/*
 * Switches the game's language and holds the texts of the one applied last. A choice sets one of
 * six flags and is stored in the preferences; two tasks then follow, LoadFile to read the file and
 * SetTextValues to parse it, copy it in and tell the listeners. The texts are kept twice: as a
 * record with one field per known key, and as the whole table, which DisplayText searches. Until a
 * file has been parsed, the previous texts remain in use.
 */
#include "localisation/translation_handler.h"

#include "gamefiles/scene_paths.h"
#include "localisation/first_time_translation.h"
#include "localisation/game_text_keys.h"
#include "localisation/language_files.h"
#include "platform/prefs/preferences.h"

namespace tw {

void TranslationHandler::RegisterOperations(OperationRegistry& r) {
    r.Add("ChangeChoosenLanguage", &TranslationHandler::ChangeChoosenLanguage);
    r.Add("ChooseGameLocalization", &TranslationHandler::ChooseGameLocalization);
    r.Add("TurnAllLanguagesFalse", &TranslationHandler::TurnAllLanguagesFalse);
    r.Add("ChangeLanguage", &TranslationHandler::ChangeLanguage);
}

void TranslationHandler::Fields(FieldVisitor& f) {
    f("englishLocalizationFile", englishLocalizationFile);
    f("portugueseLocalizationFile", portugueseLocalizationFile);
    f("spanishLocalizationFile", spanishLocalizationFile);
    f("italianLocalizationFile", italianLocalizationFile);
    f("japaneseLocalizationFile", japaneseLocalizationFile);
    f("koreanLocalizationFile", koreanLocalizationFile);
    f("isEnglish", isEnglish);
    f("isPortuguese", isPortuguese);
    f("isSpanish", isSpanish);
    f("isItalian", isItalian);
    f("isJapanese", isJapanese);
    f("isKorean", isKorean);
    f("firstTimeTranslation", firstTimeTranslation);
    // Cuts the view to 80 bytes: a longer string shows its first 77 and three dots.
    f.Computed("loadedJsonDataString", [&] {
        return loadedJsonDataString.size() <= 80 ? loadedJsonDataString : loadedJsonDataString.substr(0, 77) + "...";
    });
    const auto keys = GameTextKeys::All();
    // The index is captured by value, so each reader keeps its own field and not the loop's last
    // one.
    for (std::size_t i = 0; i < keys.size(); ++i)
        f.Computed(keys[i], [&, i] { return texts_.values[i] ? Json(*texts_.values[i]) : Json(nullptr); });
}

// Subscribes to the first-time choice, if the scene has that component, and then applies the
// stored language without waiting for a choice.
void TranslationHandler::Start() {
    if (firstTimeTranslation)
        firstTimeTranslation->onLanguageChoosen.Subscribe(
            *this, [this](Component*, const LanguageChoosen& e) { ChangeChoosenLanguage(e.wichOne); });
    ChangeLanguage({});
}

// With no stored choice this passes on the English name, which ChangeChoosenLanguage then stores,
// so the preference exists from the first start on.
void TranslationHandler::ChangeLanguage(std::string /*type*/) {
    Preferences& prefs = app().prefs();
    ChangeChoosenLanguage(prefs.HasKey(kChosenLanguageKey) ? prefs.GetString(kChosenLanguageKey)
                                                           : std::string(LanguageName(Languages::english)));
}

void TranslationHandler::ChangeChoosenLanguage(std::string name) {
    // Clearing all flags before one is set leaves at most one language selected, which current()
    // relies on.
    TurnAllLanguagesFalse();
    const std::optional<Languages> language = LanguageNamed(name);
    if (!language) {
        log().Warning("Not a language: \"" + name + "\"");
        return;
    }
    // Stored before the file is read, so the choice is kept for the next start even when loading
    // fails.
    app().prefs().SetString(kChosenLanguageKey, std::string(LanguageName(*language)));
    Flag(*language) = true;
    ChooseGameLocalization();
}

void TranslationHandler::ChooseGameLocalization() {
    if (const auto language = current()) StartTask(LoadFile(*language));
}

void TranslationHandler::TurnAllLanguagesFalse() {
    for (Languages language : kAllLanguages) Flag(language) = false;
}

// Returns the first set flag in the order of kAllLanguages. The cast is there because Flag() hands
// out a writable reference; nothing is written through it here.
std::optional<Languages> TranslationHandler::current() const {
    for (Languages language : kAllLanguages)
        if (const_cast<TranslationHandler*>(this)->Flag(language)) return language;
    return std::nullopt;
}

bool& TranslationHandler::Flag(Languages language) {
    switch (language) {
        case Languages::english:
            return isEnglish;
        case Languages::portuguese:
            return isPortuguese;
        case Languages::spanish:
            return isSpanish;
        case Languages::italian:
            return isItalian;
        case Languages::japanese:
            return isJapanese;
        case Languages::korean:
            return isKorean;
    }
    // Reached just for a value outside the enumeration; the function must return some reference.
    return isEnglish;
}

const std::string& TranslationHandler::FileOf(Languages language) const {
    switch (language) {
        case Languages::english:
            return englishLocalizationFile;
        case Languages::portuguese:
            return portugueseLocalizationFile;
        case Languages::spanish:
            return spanishLocalizationFile;
        case Languages::italian:
            return italianLocalizationFile;
        case Languages::japanese:
            return japaneseLocalizationFile;
        case Languages::korean:
            return koreanLocalizationFile;
    }
    return englishLocalizationFile;
}

Task TranslationHandler::LoadFile(Languages language) {
    // The name is copied before the wait, so a change to the field during that frame does not
    // affect this load.
    const std::string file = FileOf(language);
    // Like a text asset, the file arrives on a later frame, never within the call that asked.
    co_await WaitNextFrame();
    std::optional<std::string> json = ReadLanguageFile(app(), file);
    if (!json) co_return;  // logged; the applied texts stay
    loadedJsonDataString = std::move(*json);
    StartTask(SetTextValues(language));
}

Task TranslationHandler::SetTextValues(Languages language) {
    std::string error;
    // Parsing into a local table first means that a broken file leaves the record, the table and
    // the applied language untouched.
    std::optional<TextTable> table = TextTable::Parse(loadedJsonDataString, &error);
    if (!table) {
        log().Error("Language file is broken: " + error);
        co_return;
    }
    for (const std::string& line : table->Warnings(FileOf(language))) log().Warning(line);
    // From here to the wait nothing suspends, so other code never sees the record of one language
    // beside the table of another. The record is built before the table is moved away, because the
    // move empties its source.
    text = GameTextFormat::FromTable(*table);
    texts_ = text;
    appliedTable_ = std::move(*table);
    // Starts the list anew for this file, so a key missing here is logged once more even if the
    // previous language lacked it too.
    fellBack_.clear();
    appliedLanguage_ = language;
    applied_ = true;
    // The new texts can already be read during this frame; a label that starts now picks them up
    // by itself, before the event comes.
    co_await WaitNextFrame();
    if (onLanguageChange.HasListeners()) onLanguageChange.Raise(this, LanguageChange{});
}

// Looks in the applied table first, then in the English scene texts. A key found in neither gives
// nullopt, which lets the label keep what it shows.
std::optional<std::string> TranslationHandler::DisplayText(std::string_view key) {
    if (!applied_) return std::nullopt;
    if (const std::string* words = appliedTable_.Find(key)) return *words;
    const std::string* english = SceneTextTable(app(), kDefaultTextLanguage).Find(key);
    if (!english) return std::nullopt;
    // emplace reports true just for a key not yet in the set, so a label refreshed many times logs
    // its fallback once. With English applied there is nothing to report.
    if (appliedLanguage_ != Languages::english && fellBack_.emplace(key).second)
        log().Info("No " + std::string(appliedLanguage_ ? LanguageName(*appliedLanguage_) : "applied") +
                   " text for \"" + std::string(key) + "\"; showing the English one");
    return *english;
}

TranslationHandler* FindTranslationHandler(Application& app) {
    SceneObject* object = app.Find(ScenePaths::kTranslationPath);
    return object ? object->GetComponent<TranslationHandler>() : nullptr;
}

}  // namespace tw
