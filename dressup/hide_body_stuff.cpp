#include "dressup/hide_body_stuff.h"

#include "gamefiles/scene_paths.h"
#include "platform/physics2d/collider2d.h"

namespace tw {

void HideBodyStuff::Fields(FieldVisitor& f) {
    f("bubbleSpawnBody", bubbleSpawnBody);
    f("mouthCollider", mouthCollider);
}

void HideBodyStuff::Find() {
    SceneObject* body = app().Find(ScenePaths::kCareBodyPath);
    // Without a body both references become null, so Switch then changes nothing.
    bubbleSpawnBody = body ? body->Find(ScenePaths::kBubbleSpawn) : nullptr;
    mouthCollider = body ? body->Find(ScenePaths::kMouth) : nullptr;
}

// The mouth listens only while a dish is carried, so showing gives it back the state it had
// when hidden rather than switching it on for good.
void HideBodyStuff::Switch(bool on) {
    Find();
    if (bubbleSpawnBody) bubbleSpawnBody->SetActive(on);
    auto* collider = mouthCollider ? mouthCollider->GetComponent<Collider2D>() : nullptr;
    if (!collider) return;
    if (!on) {
        if (!hidden_) mouthWasOn_ = collider->enabled();
        collider->SetEnabled(false);
    } else {
        collider->SetEnabled(hidden_ ? mouthWasOn_ : true);
    }
    hidden_ = !on;
}

void HideBodyStuff::Hide() { Switch(false); }

void HideBodyStuff::Show() {
    Switch(true);
    if (bubbleSpawnBody) log().Info(bubbleSpawnBody->name());
}

}  // namespace tw
