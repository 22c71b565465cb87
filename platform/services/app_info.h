#pragma once
// Facts about the installed game and the device: the version (a build setting, overridden
// by the command line), the platform, the system language (from the locale environment,
// or the command line), the target frame rate.
#include <string>

namespace tw {

class Application;

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// The device's system language; the game tells its six languages apart from all the others.
enum class SystemLanguage { English, Portuguese, Spanish, Italian, Japanese, Korean, French, German, Chinese, Unknown };

struct AppInfo {
    static std::string Version(const Application& app);
    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    static std::string PlatformName(RuntimePlatform platform);
    static bool IsMobilePlatform() { return false; }
    // The command line's --language when given, else the locale of the environment.
    static SystemLanguage Language(const Application& app);
    static std::string LanguageName(SystemLanguage language);
    // "pt_BR.UTF-8", "Japanese", "ko" ... to a language; Unknown when it is none we know.
    static SystemLanguage ParseLanguage(const std::string& text);
    // LC_ALL, then LC_MESSAGES, then LANG (the POSIX order); "C"/"POSIX" and unset give English.
    static SystemLanguage LanguageFromEnvironment();
    static void SetTargetFrameRate(Application& app, int framesPerSecond);
};

}  // namespace tw
