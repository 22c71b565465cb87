#include "shell/play_sound.h"

#include "platform/core/application.h"

namespace tw {

bool PlaySoundAt(Application& app, std::string_view path) {
    SceneObject* object = app.Find(path);
    (void)object;
    return false;
}

}  // namespace tw
