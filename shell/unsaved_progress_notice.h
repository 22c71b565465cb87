#pragma once
// When the game's folders cannot be written, the player is told once per start that
// progress is not being kept, and where; the game goes on. The save game reports its
// folder (UnsavedProgress); the preferences store is watched here.
#include <string>

#include "platform/core/frame_system.h"
#include "platform/core/runtime.h"

namespace tw {

// The notice on screen: a panel over everything, gone after a while or when tapped.
class UnsavedProgressPanel : public ComponentOf<UnsavedProgressPanel> {
public:
    static constexpr const char* kTypeName = "UnsavedProgressPanel";
    static constexpr double kSeconds = 12;
    void Start() override { StartTask(CloseLater()); }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, folder); }
    void Close() { app().Destroy(&object()); }

    std::string folder;

private:
    Task CloseLater();
};

class UnsavedProgressNotice : public FrameSystem {
public:
    static constexpr const char* kObjectName = "UnsavedProgressNotice";
    static constexpr const char* kTextKey = "unsavedProgress_TEXT";

    explicit UnsavedProgressNotice(Application& app) : app_(app) {}

    void EndFrame() override;

private:
    void Show();

    Application& app_;
    bool shown_ = false;
};

}  // namespace tw
