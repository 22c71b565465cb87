#pragma once
// The dress-up studio "Studio": the wardrobe's core on "TamagoHandler" and the advert services.

namespace tw {

class Application;

// Registers the scene builder "Studio" and installs the ad SDK stand-in.
void RegisterStudioScene(Application& app);
// Builds the scene's objects; the application then runs their creation.
void BuildStudioScene(Application& app);

}  // namespace tw
