#pragma once
// The start screen's own objects under "Canvas/UI": the backdrop, the title with the doll and
// the pet, the button into the studio, the team and privacy buttons, the team screen and the
// news screen. The "Play" scene puts them together with the shared shell objects.

namespace tw {

class NewsScreenHandler;
class SceneObject;

// The backdrop, the title, the two characters and the start, team and privacy buttons.
void BuildStartScreen(SceneObject& ui);
// The team window, opened by "OurTeamButton" (build the start screen first).
void BuildTeamScreen(SceneObject& ui);
// The news window and its "NewsHandler", which decides whether it shows.
NewsScreenHandler& BuildNewsScreen(SceneObject& ui);

}  // namespace tw
