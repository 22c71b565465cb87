#pragma once
// Builders of the saved characters and the scene editor in the Studio: the save button and
// the list of saved characters, the card and placed-character templates, the editor's tools,
// the delete area, the balloon text screen, and the saved scenes with their cards.
// BuildStudioScreen calls them after the dress-up screen's own parts.
namespace tw {

class RateUs;
class SavePresets;
class SaveScene;
struct StudioScreenParts;

struct SavedStudioObjects {
    SavePresets* savePresets = nullptr;
    SaveScene* saveScene = nullptr;
};

// Puts `SavePresets`, `SaveScene` and `SetPresetOutfit` on "TamagoHandler" and builds their
// screen parts under "Canvas/UI". The rate-us prompt comes later with the shell's windows:
// hand it to `SaveScene.rateUs` once it exists.
SavedStudioObjects BuildSavedCharactersAndScenes(StudioScreenParts& parts);

}  // namespace tw
