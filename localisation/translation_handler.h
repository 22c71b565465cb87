#pragma once
// The text store: the current language's texts, one field per key (null until a language
// file has been applied). Switching reads the language's file on a later frame, copies its
// texts in, and one frame after that raises `onLanguageChange`; the screens that listen
// refresh their labels, the others read the fields when they open.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localisation/game_text_format.h"
#include "localisation/languages.h"
#include "localisation/scene_texts.h"
#include "platform/core/runtime.h"

namespace tw {

class FirstTimeTranslation;

struct LanguageChange {
    std::string type;  // always empty
};

class TranslationHandler : public ComponentOf<TranslationHandler> {
public:
    static constexpr const char* kTypeName = "TranslationHandler";

    static void RegisterOperations(OperationRegistry& r);
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // Selects, stores and loads the language of that exact member name; any other name
    // changes nothing (no file read, nothing stored, the applied texts stay).
    void ChangeChoosenLanguage(std::string name);
    // Loads the file of the language whose flag is set (the first, in the enumeration's order).
    void ChooseGameLocalization();
    void TurnAllLanguagesFalse();
    // Re-applies the stored language (English when none); the argument is not read.
    void ChangeLanguage(std::string type);

    // The current text of `key`: null before a language is applied, when the applied file
    // lacks it, or for a key the files do not have.
    const std::optional<std::string>& GetText(std::string_view key) const { return texts_.Get(key); }
    // The words a label that names `key` shows: the applied language's, else the English text
    // (logged once per key and language), so a key not yet translated still reads; null before
    // a language is applied or when English lacks it too. Any key of the file, not only the fields.
    std::optional<std::string> DisplayText(std::string_view key);
    // True once a language's texts have been copied in.
    bool applied() const { return applied_; }
    // The language whose flag is set; nullopt when none is.
    std::optional<Languages> current() const;

    Event<LanguageChange> onLanguageChange;

    // The language files, by name in the data folder's "localisation" (set in the scene).
    std::string englishLocalizationFile = "english.json";
    std::string portugueseLocalizationFile = "portuguese.json";
    std::string spanishLocalizationFile = "spanish.json";
    std::string italianLocalizationFile = "italian.json";
    std::string japaneseLocalizationFile = "japanese.json";
    std::string koreanLocalizationFile = "korean.json";

    bool isEnglish = false, isPortuguese = false, isSpanish = false, isItalian = false, isJapanese = false,
         isKorean = false;
    Ref<FirstTimeTranslation> firstTimeTranslation;
    GameTextFormat text;               // the record parsed last
    std::string loadedJsonDataString;  // the file read last

private:
    bool& Flag(Languages language);
    const std::string& FileOf(Languages language) const;
    Task LoadFile(Languages language);
    Task SetTextValues(Languages language);

    GameTextFormat texts_;                         // the fields, one per key
    TextTable appliedTable_;                       // every text of the file applied last, fields or not
    std::set<std::string, std::less<>> fellBack_;  // keys shown in English since that file
    std::optional<Languages> appliedLanguage_;
    bool applied_ = false;
};

// The store of the scene, at "EventHandler" / "Translation"; null when the scene has none.
TranslationHandler* FindTranslationHandler(Application& app);

}  // namespace tw
