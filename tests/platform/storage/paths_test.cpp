/*
 * Checks how Paths::Defaults derives the data, config and pictures folders from environment
 * variables and from the desktop's user-dirs.dirs file. The environment belongs to the whole
 * process, so the fixture records it before each test and restores it afterwards. A test must set
 * its variables first and call Paths::Defaults after that.
 */
#include "platform/storage/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/temp_app.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Sets the variables Paths reads and puts the old values back afterwards.
class PathsEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};

    PathsEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt keeps "not set" apart from "set to empty", so the destructor can restore
            // either.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    // Runs after a failed assertion too, so a broken test does not leak its variables into the
    // next one.
    ~PathsEnvironment() override {
        for (const auto& [name, value] : saved_) Set(name.c_str(), value);
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        // An empty string is really set, not removed; the "empty and relative values" case depends
        // on that difference.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(PathsEnvironment, FollowsTheXdgVariables) {
    // The data and config folders get a "twinkleling" subfolder while pictures is used as it
    // stands: /d becomes /d/twinkleling, but /p stays /p.
    const struct {
        const char* name;
        std::optional<std::string> data, config, pictures;
        fs::path expectedData, expectedConfig, expectedPictures;
    } cases[] = {
        {"defaults under home", std::nullopt, std::nullopt, std::nullopt, "/h/.local/share/twinkleling",
         "/h/.config/twinkleling", "/h/Pictures"},
        {"variables set", "/d", "/c", "/p", "/d/twinkleling", "/c/twinkleling", "/p"},
        {"empty and relative values are ignored", "", "rel/config", "pics", "/h/.local/share/twinkleling",
         "/h/.config/twinkleling", "/h/Pictures"},
    };
    for (const auto& c : cases) {
        // Every round sets or clears all four variables, so nothing carries over from the case
        // before.
        Set("HOME", "/h");
        Set("XDG_DATA_HOME", c.data);
        Set("XDG_CONFIG_HOME", c.config);
        Set("XDG_PICTURES_DIR", c.pictures);
        const Paths paths = Paths::Defaults();
        EXPECT_EQ(paths.persistentData, c.expectedData) << c.name;
        EXPECT_EQ(paths.config, c.expectedConfig) << c.name;
        EXPECT_EQ(paths.pictures, c.expectedPictures) << c.name;
    }
}

TEST_F(PathsEnvironment, PicturesFolderComesFromTheDesktopSetting) {
    testing::TempFolder configHome;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Paths::Defaults looks for it.
    std::ofstream(configHome.path() / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    Set("HOME", "/h");
    Set("XDG_CONFIG_HOME", configHome.path().string());
    // With the variable unset the file decides: $HOME/Bilder with HOME=/h gives /h/Bilder.
    Set("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(Paths::Defaults().pictures, fs::path("/h/Bilder"));
}

}  // namespace
}  // namespace tw
