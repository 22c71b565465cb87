#include "care/bubbles.h"

#include "care/body_collisor.h"
#include "care/care_shared.h"
#include "care/tamago.h"
#include "catalogue/scene_paths.h"
#include "platform/core/application.h"

namespace tw {

void Bubbles::Awake() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) tamago = handler->GetComponent<Tamago>();
    bubbleSpawn = app().Find(ScenePaths::kBubbleSpawnPath);
}

void Bubbles::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("bubbleSpawn", bubbleSpawn);
    f("countsAsBubble", countsAsBubble);
}

void Bubbles::OnTriggerEnter2D(Collider2D&) {
    if (!app().State<CareFlags>().isChuveiroDragging || destroyRequested() || object().destroyRequested()) return;
    if (tamago) tamago->hygiene += kRinseHygiene;
    if (countsAsBubble && bubbleSpawn)
        if (auto* body = bubbleSpawn->GetComponent<BodyCollisor>()) --body->totalBubbles;
    app().Destroy(&object());
}

}  // namespace tw
