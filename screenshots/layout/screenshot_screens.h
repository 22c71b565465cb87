#pragma once
// The Studio's picture controls: the photo and gallery buttons under the view buttons, the
// "save the screen to Pictures" button in the top bar, the preview after a photo, the gallery
// with its viewer, and the notice of a picture saved to the Pictures folder.
namespace tw {

class Component;
class SceneObject;

// `ui` is "Canvas/UI", `camera` the scene's "Camera"; `dailyTasks` (may be null) counts
// the pictures saved to the Pictures folder.
void BuildScreenshotScreens(SceneObject& ui, SceneObject& camera, Component* dailyTasks);

}  // namespace tw
