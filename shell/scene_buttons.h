#pragma once
// Buttons that switch scenes.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

// Loads the scene the button names, or the start screen.
class PlayButton : public ComponentOf<PlayButton> {
public:
    static constexpr const char* kTypeName = "PlayButton";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ChanToScene", &PlayButton::ChanToScene);
        r.Add("backtomenu", &PlayButton::backtomenu);
    }
    void ChanToScene(std::string name) { app().LoadScene(name); }
    void backtomenu() { app().LoadScene("Play"); }
};

}  // namespace tw
