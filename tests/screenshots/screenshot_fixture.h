#pragma once
// The Studio with the picture controls, and the files they write.
#include <filesystem>
#include <string>

#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "screenshots/screen_shot_handler.h"
#include "screenshots/take_screen_shot.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {

class ScreenshotStudio : public StudioScreen {
public:
    ScreenshotStudio() { Dress(); }

    // Past the first-start choice, as a player who picked the doll.
    void Dress() {
        if (SceneObject* choice = app().Find("Canvas/UI/GenderChooseScreen"); choice && choice->activeInHierarchy()) {
            TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
            Seconds(1);
        }
    }
    // Closes a pop-up window by its close button and lets it shrink away.
    void Close(const std::string& window, const std::string& panel = "Panel") {
        TapOn(window + "/" + panel + "/Close");
        Seconds(1);
    }

    std::filesystem::path data() { return app().options().paths.persistentData; }
    std::filesystem::path pictures() { return app().options().paths.pictures; }
    std::filesystem::path InGame(int n) { return data() / "ScreenShots" / ("ScreenShot" + std::to_string(n) + ".png"); }
    std::filesystem::path Device(int n) {
        return pictures() / "Twinkleling" / ("Twinkleling_" + std::to_string(n) + ".png");
    }

    ScreenShotHandler& handler() { return *app().Find("Camera")->GetComponent<ScreenShotHandler>(); }
    TakeScreenShot& device() { return *app().Find("Canvas/UI/PicturesButtonPlace")->GetComponent<TakeScreenShot>(); }
    // The daily tasks' picture counter, read as the driver reads it: the daily tasks sit
    // above this folder.
    int PicturesCounted() {
        for (const auto& component : app().Find("TamagoHandler")->components())
            if (component->TypeName() == "DailyTasks") {
                Json state = Json::object();
                component->Inspect(state);
                return state.value("ammountOfScreenshotsTaken", -1);
            }
        return -1;
    }
    PixelImage Screen() { return FindRenderSystem(app())->ReadScreen(); }

    void TakePhoto() {
        TapOn("Canvas/UI/CaptureButtons/PhotoButton");
        Frames(2);
    }
    void SaveToPictures() {
        TapOn("Canvas/UI/PicturesButtonPlace/PicturesButton");
        Frames(3);
    }
    // A picture file of the given size in the in-game folder, as an earlier capture left it.
    void PutPicture(int n, int width = 54, int height = 96) {
        std::filesystem::create_directories(InGame(n).parent_path());
        ASSERT_TRUE(WritePngFile(InGame(n), PixelImage(width, height, {200, 120, 160, 255})));
    }
};

}  // namespace tw::test
