// A data folder that cannot be written: the player is told once per start, and plays on.
#include <gtest/gtest.h>

#include "platform/services/presentation_setup.h"
#include "platform/ui/text.h"
#include "shell/unsaved_progress_notice.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

int SaveWriteWarnings(const LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines())
        count +=
            line.level == LogLevel::Warning && line.text.find("Could not write the save file") != std::string::npos;
    return count;
}

TEST(UnsavedProgress, AFolderThatCannotBeWrittenIsNoticedOnceAndTheGameGoesOn) {
    Studio studio("", false);
    // A file where the save folder belongs: nothing can be made inside it, even by root.
    studio.Close();
    WriteFileAtomic(studio.options().paths.persistentData, "not a folder");
    studio.Create();
    ASSERT_TRUE(InstallPresentation(studio.app()));
    studio.app().AddSystem<UnsavedProgressNotice>(studio.app());
    studio.Load();
    EXPECT_EQ(studio.app().Find(UnsavedProgressNotice::kObjectName), nullptr);

    studio.StepSeconds(6);  // the first autosave fails
    SceneObject* notice = studio.app().Find(UnsavedProgressNotice::kObjectName);
    ASSERT_NE(notice, nullptr);
    const Text* text =
        studio.app().Find(std::string(UnsavedProgressNotice::kObjectName) + "/Panel/Text")->GetComponent<Text>();
    EXPECT_NE(text->text.find("cannot be saved"), std::string::npos);
    EXPECT_NE(text->text.find((studio.options().paths.persistentData / "SaveGame").string()), std::string::npos);
    EXPECT_EQ(SaveWriteWarnings(studio.log()), 1);

    studio.StepSeconds(UnsavedProgressPanel::kSeconds + 1);  // it goes away by itself
    EXPECT_EQ(studio.app().Find(UnsavedProgressNotice::kObjectName), nullptr);
    studio.StepSeconds(11);  // and later failures in the same run do not bring it back
    EXPECT_EQ(studio.app().Find(UnsavedProgressNotice::kObjectName), nullptr);
    EXPECT_EQ(SaveWriteWarnings(studio.log()), 1);
    EXPECT_TRUE(studio.wallet().enabled());
}

}  // namespace
}  // namespace tw
