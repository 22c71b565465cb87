#pragma once
// The care mode "Care": the baby on "TamagoHandler", its house of four rooms, the map, the
// status bar and the first visit's introduction.
namespace tw {

class Application;

void RegisterCareScene(Application& app);
void BuildCareScene(Application& app);

}  // namespace tw
