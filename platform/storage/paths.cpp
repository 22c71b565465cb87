#include "platform/storage/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr const char* kAppFolder = "twinkleling";

// XDG variables count only when they hold an absolute path; anything else is ignored.
fs::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return fs::path(value);
}

fs::path HomeFolder() {
    if (fs::path home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return fs::path(entry->pw_dir);
    }
    std::error_code error;
    return fs::current_path(error);
}

// The desktop's own setting (user-dirs.dirs) names the Pictures folder in the user's
// language, e.g. XDG_PICTURES_DIR="$HOME/Bilder".
fs::path PicturesFromUserDirs(const fs::path& configHome, const fs::path& home) {
    std::ifstream in(configHome / "user-dirs.dirs");
    const std::string prefix = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
        if (!value.empty() && value[0] == '/') return fs::path(value);
    }
    return {};
}

// The pack and the tables sit beside the executable in a build folder, and in
// share/twinkleling beside bin/ when installed (found from the executable's own place, so a
// moved install still finds them); a developer running from a checkout may have them in
// the working folder instead.
fs::path BesideExecutable(const char* name) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path bin = exe.parent_path();
        for (const fs::path& candidate : {bin / name, bin.parent_path() / "share" / kAppFolder / name}) {
            if (fs::is_directory(candidate, error)) return candidate;
        }
    }
    return fs::current_path(error) / name;
}

}  // namespace

Paths Paths::Defaults() {
    const fs::path home = HomeFolder();
    fs::path dataHome = AbsoluteFromEnv("XDG_DATA_HOME");
    if (dataHome.empty()) dataHome = home / ".local" / "share";
    fs::path configHome = AbsoluteFromEnv("XDG_CONFIG_HOME");
    if (configHome.empty()) configHome = home / ".config";

    fs::path pictures = AbsoluteFromEnv("XDG_PICTURES_DIR");
    if (pictures.empty()) pictures = PicturesFromUserDirs(configHome, home);
    if (pictures.empty()) pictures = home / "Pictures";

    Paths paths;
    paths.persistentData = dataHome / kAppFolder;
    paths.config = configHome / kAppFolder;
    paths.pictures = pictures;
    paths.assets = BesideExecutable("assets");
    paths.data = BesideExecutable("data");
    return paths;
}

}  // namespace tw
