/*
 * Compares the installed version with the one kept in the preferences and publishes the outcome in
 * state shared across the application. Awake has to run before the static getters mean anything;
 * until then they give false and an empty version.
 */
#include "gamefiles/check_if_is_update.h"

#include "gamefiles/installed_version.h"
#include "gamefiles/preference_key_names.h"
#include "gamefiles/version_number.h"

namespace tw {

void CheckIfIsUpdate::RegisterOperations(OperationRegistry& registry) {
    registry.Add("UpdateVersionPreference", &CheckIfIsUpdate::UpdateVersionPreference);
}

void CheckIfIsUpdate::Fields(FieldVisitor& f) {
    f.Computed("hasTheGameUpdated", [&] { return hasTheGameUpdated(app()); });
    f.Computed("currentVersion", [&] { return currentVersion(app()); });
    f("playerPrefsSavedVersion", playerPrefsSavedVersion);
}

void CheckIfIsUpdate::Awake() {
    auto& shared = app().State<CheckIfIsUpdateShared>();
    Preferences& prefs = app().prefs();
    shared.currentVersion = InstalledVersion(app());
    // A fresh installation counts as an update too. Storing the version here makes the comparison
    // below come out equal.
    if (!prefs.HasKey(PreferenceKeyNames::wichGameVersionWas)) {
        prefs.SetString(PreferenceKeyNames::wichGameVersionWas, shared.currentVersion);
        shared.hasTheGameUpdated = true;
    }
    playerPrefsSavedVersion = prefs.GetString(PreferenceKeyNames::wichGameVersionWas);
    // An older installed version leaves the stored one alone: with "1.3.0" stored and "1.2.0"
    // installed, nothing is flagged or written.
    if (CompareVersions(shared.currentVersion, playerPrefsSavedVersion) > 0) {
        shared.hasTheGameUpdated = true;
        prefs.SetString(PreferenceKeyNames::wichGameVersionWas, shared.currentVersion);
    }
}

void CheckIfIsUpdate::UpdateTheGameVersion(Application& app) {
    app.prefs().SetString(PreferenceKeyNames::wichGameVersionWas, InstalledVersion(app));
}

// Changes the preference alone; playerPrefsSavedVersion and the shared state keep what Awake
// found.
void CheckIfIsUpdate::UpdateVersionPreference(const std::string& version) {
    app().prefs().SetString(PreferenceKeyNames::wichGameVersionWas, version);
}

}  // namespace tw
