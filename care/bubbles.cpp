#include "care/bubbles.h"

#include <cmath>

#include "care/body_collisor.h"
#include "care/drag_tools.h"
#include "care/tamago.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"

namespace tw {

void Bubbles::Awake() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) tamago = handler->GetComponent<Tamago>();
    bubbleSpawn = app().Find(ScenePaths::kBubbleSpawnPath);
}

// Foam rather than a row of equal rings: each bubble takes a size of its own, from where it
// was made (the same place always gives the same size).
void Bubbles::Start() {
    if (!countsAsBubble) return;
    const Vec3 at = object().WorldPosition();
    const float wave = std::sin(at.x * 127.1f + at.y * 311.7f) * 43758.5f;
    const float scale = 0.6f + 0.8f * (wave - std::floor(wave));
    object().transform.localScale = {scale, scale, 1};
}

void Bubbles::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("bubbleSpawn", bubbleSpawn);
    f.Hidden(shower);
    f("countsAsBubble", countsAsBubble);
}

void Bubbles::OnTriggerEnter2D(Collider2D&) {
    if (!shower || !shower->isChuveiroDragging || destroyRequested() || object().destroyRequested()) return;
    if (tamago) tamago->hygiene += kRinseHygiene;
    if (countsAsBubble && bubbleSpawn)
        if (auto* body = bubbleSpawn->GetComponent<BodyCollisor>()) body->BubbleRinsed();
    app().Destroy(&object());
}

}  // namespace tw
