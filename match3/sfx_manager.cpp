/*
 * Collects the audio sources on its own object when it awakes and plays them by their position in
 * that list, which must match Clip.
 */
#include "match3/sfx_manager.h"

#include "match3/match3_statics.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/preferences.h"

namespace tw {

void SFXManager::RegisterOperations(OperationRegistry& r) { r.Add("PlaySFX", &SFXManager::PlaySFXNumber); }

void SFXManager::Fields(FieldVisitor& f) { TW_FIELDS(f, sfx); }

void SFXManager::Awake() {
    app().State<Match3Statics>().sfx = this;
    // The list is rebuilt from the object, so entries set beforehand are dropped.
    sfx.clear();
    for (auto& component : object().components())
        if (auto* source = dynamic_cast<AudioSource*>(component.get())) sfx.emplace_back(source);
    // Read once, here: a later change of the setting doesn't reach a game already open.
    const bool mute = app().prefs().HasKey("isSoundMute") && app().prefs().GetInt("isSoundMute") == 1;
    if (mute)
        for (auto& source : sfx) source->SetMute(true);
}

void SFXManager::PlaySFX(Clip clip) {
    const auto index = static_cast<std::size_t>(clip);
    // An operation can pass any number; -1 becomes a huge index and is ignored like one past the
    // end.
    if (index < sfx.size() && sfx[index]) sfx[index]->Play();
}

}  // namespace tw
