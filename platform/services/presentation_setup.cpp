/*
 * Opens a drawing device, adds the frame systems around it and registers the driver's pointer and
 * shot commands. The device comes first because it is the one step that can fail the install: on
 * failure nothing has been added to the application. Missing sound only costs a warning.
 */
#include "platform/services/presentation_setup.h"

#include "platform/anim/tween_service.h"
#include "platform/audio/audio_system.h"
#include "platform/automation/pointer_commands.h"
#include "platform/automation/shot_command.h"
#include "platform/core/application.h"
#include "platform/input/input_system.h"
#include "platform/physics2d/trigger_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/services/texture_request.h"
#include "platform/ui/ui_system.h"

namespace tw {

bool InstallPresentation(Application& app) {
    // A render system marks an earlier install, so a second call adds nothing twice.
    if (FindRenderSystem(app)) return true;
    const AppOptions& options = app.options();
    std::string error;
    std::unique_ptr<SdlRenderDevice> device;
    if (options.headless) {
        device = SdlRenderDevice::Headless(options.screenWidth, options.screenHeight, &error);
    } else {
        WindowSettings settings;
        settings.width = options.screenWidth;
        settings.height = options.screenHeight;
        device = SdlRenderDevice::Windowed(settings, &error);
    }
    if (!device) {
        app.log().Error("Cannot start drawing: " + error);
        return false;
    }
    // Taken before the device moves into the render system, which owns it from then on; input gets
    // null when headless.
    SdlRenderDevice* window = options.headless ? nullptr : device.get();

    // Frame order: file loads complete, input, layout, triggers, tweens, then drawing.
    app.AddSystem<TextureRequestSystem>(app);
    app.AddSystem<InputSystem>(app, window);
    app.AddSystem<UiSystem>(app);
    app.AddSystem<TriggerSystem>(app);
    app.AddSystem<TweenService>(app);
    app.AddSystem<RenderSystem>(app, std::move(device));
    std::unique_ptr<AudioOutput> sound;
    if (!options.headless) {
        sound = CreateMixerOutput(&error);
        if (!sound) app.log().Warning("No sound device, playing silently: " + error);
    }
    // Serves headless runs as well as a mixer that failed to open.
    if (!sound) sound = std::make_unique<NullAudioOutput>();
    app.AddSystem<AudioSystem>(std::move(sound));

    RegisterPointerCommands(app);
    RegisterShotCommand(app);
    return true;
}

}  // namespace tw
