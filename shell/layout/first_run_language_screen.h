#pragma once
// The first-run language screen "LanguageSelectScreen" under "Canvas/UI": six buttons, each
// naming its language in that language, with a check on the chosen one, and OK, which
// confirms and closes the screen. It stays closed once a language is stored.
namespace tw {

class FirstTimeTranslation;
class SceneObject;

// Build it after the news screen: it covers the news until the player has chosen.
FirstTimeTranslation& BuildFirstRunLanguageScreen(SceneObject& ui);

}  // namespace tw
