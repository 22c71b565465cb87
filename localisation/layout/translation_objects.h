#pragma once
// "Translation" under "EventHandler": the text store and the two text screens that every
// scene shares (`TextObjects`, `PlayScreenObjects`). Labels join them with BindText.
namespace tw {

class SceneObject;
class TranslationHandler;

TranslationHandler& BuildTranslation(SceneObject& eventHandler);

}  // namespace tw
