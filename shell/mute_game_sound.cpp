/*
 * Holds the game's sound switch: Start reads it from the preferences, and MuteSound flips it,
 * stores it, updates the pressed button's icon and then tells the subscribers. StoredSoundMuted
 * reads the preference alone, so it needs no component.
 */
#include "shell/mute_game_sound.h"

#include "platform/input/event_system.h"

namespace tw {

void MuteGameSound::RegisterOperations(OperationRegistry& r) {
    r.Add("MuteSound", &MuteGameSound::MuteSound);
    r.Add("TryChangeIcon", &MuteGameSound::TryChangeIcon);
}

bool StoredSoundMuted(Application& app) { return app.prefs().GetInt(MuteGameSound::kPreferenceKey, 0) == 1; }

void MuteGameSound::Start() {
    Preferences& prefs = app().prefs();
    if (prefs.HasKey(kPreferenceKey)) {
        isSoundMute = prefs.GetInt(kPreferenceKey) == 1;
    } else {
        prefs.SetInt(kPreferenceKey, 0);
        isSoundMute = false;
    }
}

void MuteGameSound::MuteSound() {
    isSoundMute = !isSoundMute;
    app().prefs().SetInt(kPreferenceKey, isSoundMute ? 1 : 0);
    // Comes after the flip, because the icon is drawn from the new `isSoundMute`.
    TryChangeIcon();
    onSoundChange.Raise(this, {!isSoundMute});
}

void MuteGameSound::TryChangeIcon() {
    // The button is whichever object the event system has selected now, so a call without a
    // selection changes no icon.
    SceneObject* pressed = app().State<EventSystem>().currentSelectedGameObject();
    if (!pressed) {
        log().Warning("Sound 'x' Object not found");
        return;
    }
    if (SceneObject* icon = pressed->child(0)) icon->SetActive(!isSoundMute);
}

void MuteGameSound::Fields(FieldVisitor& f) {
    TW_FIELDS(f, isSoundMute, soundOff, soundOn);
    f.Hidden(onSoundChange);
}

}  // namespace tw
