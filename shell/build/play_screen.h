#pragma once
// The start screen "Play": its title, characters and buttons, the team screen and the news.
namespace tw {

class SceneObject;

void BuildStartScreen(SceneObject& ui);
void BuildTeamScreen(SceneObject& ui);
void BuildNewsScreen(SceneObject& ui);

}  // namespace tw
