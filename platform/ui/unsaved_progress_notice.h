#pragma once
// When the game's folders cannot be written, the player is told once per start that
// progress is not being kept, and where; the game goes on. The save game reports its
// folder; the preferences store is watched here.
#include <filesystem>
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
    void Inspect(Json& state) const override { state["folder"] = folder; }
    void Close() { app().Destroy(&object()); }

    std::string folder;

private:
    Task CloseLater();
};

class UnsavedProgressNotice : public FrameSystem {
public:
    static constexpr const char* kObjectName = "UnsavedProgressNotice";

    explicit UnsavedProgressNotice(Application& app) : app_(app) {}

    // `folder` could not be written. The first report of a run is shown.
    void Report(const std::filesystem::path& folder);
    void EndFrame() override;

    bool reported() const { return reported_; }

private:
    void Show();

    Application& app_;
    std::filesystem::path folder_;
    bool reported_ = false;
    bool shown_ = false;
};

// Reports to the application's notice; without a presentation layer it is a log line only.
void ReportUnsavedProgress(Application& app, const std::filesystem::path& folder);

}  // namespace tw
