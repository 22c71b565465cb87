#pragma once
// The start screen "Play": the title with the doll and the pet, the button into the studio,
// the team screen, the privacy link, the news screen and the settings.

namespace tw {

class Application;

// Registers the scene builder "Play".
void RegisterPlayScene(Application& app);
// Builds the scene's objects; the application then runs their creation.
void BuildPlayScene(Application& app);

}  // namespace tw
