/*
 * Version and language come from the application's options when set there, else from the build or
 * the environment. Language text from either source goes through ParseLanguage, which tries the
 * whole text as a name or code and then only the part before the first separator. Nothing is
 * cached, so a changed option or variable shows on the next call.
 */
#include "platform/services/app_info.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/core/application.h"

namespace tw {

std::string AppInfo::Version(const Application& app) {
    return app.options().appVersion.empty() ? std::string(TWINKLE_VERSION) : app.options().appVersion;
}

std::string AppInfo::PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
    }
    // Reached only by a value outside the enumerators, which C++ allows through a cast.
    return "LinuxPlayer";
}

std::string AppInfo::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

SystemLanguage AppInfo::ParseLanguage(const std::string& text) {
    std::string lower;
    // tolower is undefined for negative values other than EOF, which plain char can hold for
    // non-ASCII bytes, hence the cast to unsigned char.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, SystemLanguage> kNames = {
        {"english", SystemLanguage::English},   {"portuguese", SystemLanguage::Portuguese},
        {"spanish", SystemLanguage::Spanish},   {"italian", SystemLanguage::Italian},
        {"japanese", SystemLanguage::Japanese}, {"korean", SystemLanguage::Korean},
        {"french", SystemLanguage::French},     {"german", SystemLanguage::German},
        {"chinese", SystemLanguage::Chinese},   {"en", SystemLanguage::English},
        {"pt", SystemLanguage::Portuguese},     {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},         {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},         {"zh", SystemLanguage::Chinese},
    };
    if (auto it = kNames.find(lower); it != kNames.end()) return it->second;
    // A locale: language, then "_territory", ".codeset" or "@modifier".
    const std::string code = lower.substr(0, lower.find_first_of("_.@-"));
    // "C.UTF-8" has been cut to "c" by now; a plain "C" has no separator, so substr took it whole.
    if (code == "c" || code == "posix") return SystemLanguage::English;
    // Without a separator the code equals the text that was just looked up, so a second search is
    // skipped. "pt_BR.UTF-8" becomes "pt" and gives Portuguese.
    if (code != lower)
        if (auto it = kNames.find(code); it != kNames.end()) return it->second;
    return SystemLanguage::Unknown;
}

SystemLanguage AppInfo::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even when its language parses to
        // Unknown; later ones are then not consulted.
        if (value && *value) return ParseLanguage(value);
    }
    return SystemLanguage::English;
}

SystemLanguage AppInfo::Language(const Application& app) {
    if (!app.options().language.empty()) return ParseLanguage(app.options().language);
    return LanguageFromEnvironment();
}

void AppInfo::SetTargetFrameRate(Application& app, int framesPerSecond) {
    app.clock().targetFrameRate = framesPerSecond;
}

}  // namespace tw
