#pragma once
// The minigame's template and the care screen's way into it.
namespace tw {

class Button;
class SceneObject;

// Makes the "Match3" template, puts `InstantiateMinigameAgain` on `canvas` (the root the game
// opens under) and a button on `ui` that opens it, which it answers. `eventHandler` plays the
// paused music.
Button& BuildMatch3(SceneObject& canvas, SceneObject& ui, SceneObject& eventHandler);

}  // namespace tw
