#pragma once
// The share sheet. On the desktop it is a sheet inside the game with three ways to pass a
// file on: "Save to Pictures" (a copy in the pictures folder), "Open folder" (the file's
// folder in the file manager) and "Copy path" (to the clipboard). A tap outside the sheet
// cancels. The callback hears the result and the name of the way chosen.
#include <functional>
#include <string>
#include <vector>

namespace tw {

class Application;

enum class ShareResult { Unknown, Shared, NotShared };
std::string ShareResultName(ShareResult result);

class ShareRequest {
public:
    using Callback = std::function<void(ShareResult result, const std::string& shareTarget)>;

    explicit ShareRequest(Application& app) : app_(&app) {}
    ShareRequest& AddFile(std::string path, std::string mime = {});
    ShareRequest& SetCallback(Callback callback);
    // Opens the sheet (replacing one that is open).
    void Share();

private:
    Application* app_;
    std::vector<std::string> files_;
    Callback callback_;
};

// What the sheet did, for tests and the headless driver.
struct ShareSheetRecord {
    std::vector<std::string> copiedPaths;  // "Copy path" (headless there is no clipboard)
};

// The action buttons' names, in order, under "ShareSheet/Panel".
inline constexpr const char* kShareActions[] = {"Save to Pictures", "Open folder", "Copy path"};

// The game may draw the sheet itself, in its own look and language: while `present` is set,
// Share() hands it the files and the callback instead of opening the built-in sheet.
struct ShareSheetPresenter {
    std::function<void(const std::vector<std::string>& files, const ShareRequest::Callback& done)> present;
};

// Two of the sheet's ways, for a presenter to offer.
ShareResult OpenContainingFolder(Application& app, const std::vector<std::string>& files);
ShareResult CopyFilePath(Application& app, const std::vector<std::string>& files);

}  // namespace tw
