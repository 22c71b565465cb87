/*
 * Answers share requests with the game's own window. Awake installs a presenter in the
 * application's state; a request then goes through Open, and each button ends it through Finish,
 * which reports the result and the chosen way to the caller. `open` marks a request still waiting
 * for its answer.
 */
#include "screenshots/share_sheet_window.h"

#include "platform/core/application.h"
#include "screenshots/take_screen_shot.h"
#include "shell/animate_window.h"

namespace tw {

void ShareSheetWindow::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SaveToPictures", &ShareSheetWindow::SaveToPictures);
    registry.Add("OpenFolder", &ShareSheetWindow::OpenFolder);
    registry.Add("CopyPath", &ShareSheetWindow::CopyPath);
    registry.Add("Cancel", &ShareSheetWindow::Cancel);
}

void ShareSheetWindow::Fields(FieldVisitor& f) {
    TW_FIELDS(f, sheet, animateWindow, takeScreenShot, files, open);
    f.Hidden(done_);
}

void ShareSheetWindow::Awake() {
    Ref<ShareSheetWindow> self(this);
    // The presenter lives in the application's state, outside this component, so it holds a Ref
    // and does nothing once the window is gone.
    app().State<ShareSheetPresenter>().present = [self](const std::vector<std::string>& files,
                                                        const ShareRequest::Callback& done) {
        if (ShareSheetWindow* window = self.get()) window->Open(files, done);
    };
}

void ShareSheetWindow::OnDestroy() {
    // The waiting caller gets its answer before the presenter is removed.
    Cancel();
    app().State<ShareSheetPresenter>().present = nullptr;
}

void ShareSheetWindow::Open(const std::vector<std::string>& requested, const ShareRequest::Callback& done) {
    Cancel();  // a request still open ends unshared
    files = requested;
    done_ = done;
    open = true;
    if (sheet) sheet->SetActive(true);
}

void ShareSheetWindow::SaveToPictures() {
    // Only the first file is saved; an empty list or an unset takeScreenShot ends as NotShared.
    const bool saved = takeScreenShot && !files.empty() && takeScreenShot->SaveFileToPictures(files.front());
    Finish(saved ? ShareResult::Shared : ShareResult::NotShared, kShareActions[0]);
}

void ShareSheetWindow::OpenFolder() { Finish(OpenContainingFolder(app(), files), kShareActions[1]); }

void ShareSheetWindow::CopyPath() { Finish(CopyFilePath(app(), files), kShareActions[2]); }

void ShareSheetWindow::Cancel() { Finish(ShareResult::NotShared, ""); }

void ShareSheetWindow::Finish(ShareResult result, const std::string& way) {
    if (!open) return;
    open = false;
    // `open` and done_ are cleared before any outside code runs. A Cancel raised by the closing
    // window then returns at the first test, and a callback that opens a new request does not have
    // it wiped afterwards.
    const ShareRequest::Callback done = std::move(done_);
    done_ = nullptr;
    if (animateWindow && sheet && sheet->activeInHierarchy()) animateWindow->CloseWindow();
    if (done) done(result, way);
}

}  // namespace tw
