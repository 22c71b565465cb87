/*
 * Switches the bubble spawner and the mouth's collider off and on together. Hide and Show both go
 * through Switch, which looks the two objects up again before touching them.
 */
#include "dressup/hide_body_stuff.h"

#include "catalogue/scene_paths.h"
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

void HideBodyStuff::Switch(bool on) {
    Find();
    if (bubbleSpawnBody) bubbleSpawnBody->SetActive(on);
    // Only the collider is switched; the mouth object itself stays as it is.
    if (mouthCollider)
        if (auto* collider = mouthCollider->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

void HideBodyStuff::Hide() { Switch(false); }

void HideBodyStuff::Show() {
    Switch(true);
    if (bubbleSpawnBody) log().Info(bubbleSpawnBody->name());
}

}  // namespace tw
