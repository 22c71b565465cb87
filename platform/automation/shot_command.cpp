/*
 * Adds a driver command that draws the screen, reads it back and writes it to the named PNG file,
 * failing with a message when there is no renderer or the write fails.
 */
#include "platform/automation/shot_command.h"

#include "platform/automation/driver_commands.h"
#include "platform/core/application.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"

namespace tw {

void RegisterShotCommand(Application& app) {
    app.State<DriverCommands>().Add(
        "shot", [](Application& a, const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 1) {
                error = "usage: shot FILE";
                return false;
            }
            RenderSystem* render = FindRenderSystem(a);
            if (!render) {
                error = "shot: no renderer in this run";
                return false;
            }
            // Drawn before reading, so the picture includes what earlier script commands changed
            // since the last frame.
            render->RenderScreenNow();
            std::string problem;
            if (!WritePngFile(args[0], render->ReadScreen(), &problem)) {
                error = "shot: cannot write \"" + args[0] + "\"" + (problem.empty() ? "" : ": " + problem);
                return false;
            }
            return true;
        });
}

}  // namespace tw
