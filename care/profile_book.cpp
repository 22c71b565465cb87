/*
 * Fills the baby's profile card and handles leaving the care mode. The card reads the name from
 * the baby and the personality from the shared care state, again on every frame while it is open.
 * ThingsToDoOnPlay notes in that same state which scene to return to, and ChangeScene loads it
 * when the player leaves by the back key or by LeaveCareMode.
 */
#include "care/profile_book.h"

#include "care/tamago.h"
#include "carestate/care_state.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"

namespace tw {

const std::array<const char*, 3> ProfileBook::kDescriptions = {
    "Your Twinkleling has a cute, sweet and cheerful personality! You can read special phrases of that personality, "
    "see what your baby has to say.",
    "You have a shy baby, he doesn't talk much, but he certainly likes you a lot! You have special lines for that "
    "personality, see what your baby has to say.",
    "Your baby is very cheerful and fun, he can also be very sly and not like to sleep. You have special lines for "
    "that personality, see what your baby has to say.",
};

// The texts are copied into a field, so Fields can give a card others; their order must stay cute,
// shy, funny to match the index in Refresh.
ProfileBook::ProfileBook() : description{kDescriptions[0], kDescriptions[1], kDescriptions[2]} {}

void ProfileBook::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("nameUItext", nameUItext);
    f("personalityUItext", personalityUItext);
    f("descriptionUI", descriptionUI);
    f("description", description);
}

void ProfileBook::OnEnable() { Refresh(); }

void ProfileBook::Update() { Refresh(); }

void ProfileBook::Refresh() {
    // Refresh runs every frame, so a label is written only when its text really differs.
    auto show = [](Text& label, const std::string& text) {
        if (label.text != text) label.text = text;
    };
    const Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    if (nameUItext && baby) show(*nameUItext, baby->tamagoName);
    const CareState& shared = CareStateOf(app());
    const char* personality = nullptr;
    std::size_t index = 0;
    // The first flag set wins, in this order. With none set, the personality and its description
    // keep the text they had, while the name has already been updated.
    if (shared.cute)
        personality = "Cute", index = 0;
    else if (shared.shy)
        personality = "Shy", index = 1;
    else if (shared.funny)
        personality = "Funny", index = 2;
    if (!personality) return;
    if (personalityUItext) show(*personalityUItext, personality);
    if (descriptionUI) show(*descriptionUI, description[index]);
}

void ChangeScene::ChangeToScene(std::string scene) {
    CareState& shared = CareStateOf(app());
    // The loading flags are cleared before the scene is asked for, so the next visit starts its
    // loading afresh.
    CareStateOf(app()).itsReady = false;
    shared.isExecuteOnce = false;
    shared.theGameIsLoaded = false;
    for (const Ref<SceneObject>& object : objectsToDisable)
        if (object) object->SetActive(false);
    app().LoadScene(scene);
}

void ChangeScene::Fields(FieldVisitor& f) {
    f("objectsToDisable", objectsToDisable);
    f("backKey", backKey);
    f("drawerCloses", drawerCloses);
    f("minigamePlace", minigamePlace);
    f.Computed("returnScene", [&] { return CareStateOf(app()).returnScene; });
}

void ChangeScene::LeaveCareMode() { ChangeToScene(CareStateOf(app()).returnScene); }

void ChangeScene::Update() {
    if (backKey && app().State<Input>().BackPressed()) BackKey();
}

// The checks run from the innermost thing open to the outermost, and each one that applies ends
// the method, so one key press closes one thing at most.
void ChangeScene::BackKey() {
    if (minigamePlace && minigamePlace->Find(kMinigame)) return;
    // A window open when the key came (even one closing from it this frame) takes the key.
    if (!app().FindObjectsOfType<AnimateWindow>().empty()) return;
    for (const Ref<Button>& close : drawerCloses)
        if (close && close->object().activeInHierarchy()) {
            // Pressing the drawer's own button, rather than hiding the drawer, runs whatever that
            // button is set up to do.
            close->Press();
            return;
        }
    LeaveCareMode();
}

void ThingsToDoOnPlay::Start() {
    CareStateOf(app()).isCare = false;
    // Any scene other than "Studio" is recorded as "Play".
    CareStateOf(app()).returnScene = app().currentScene() == "Studio" ? "Studio" : "Play";
}

}  // namespace tw
