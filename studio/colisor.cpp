/*
 * Turns trigger contacts into a highlight of the icon and, on a fresh drop, a removal. Contacts
 * without an enabled Drag are ignored; removal also needs that Drag's LetGoJustNow, which compares
 * physics step counts.
 */
#include "studio/colisor.h"

#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "studio/drag.h"
#include "studio/global_objects.h"
#include "studio/save_presets.h"

namespace tw {

namespace {

constexpr Vec3 kOverlapScale{1.2f, 1.2f, 0}, kRestingScale{1, 1, 0};

}  // namespace

// The halves are copied once, so GlobalObjects must have awoken earlier; an empty one is skipped
// on a drop.
void Colisor::Awake() {
    const GlobalObjectsShared& shared = app().State<GlobalObjectsShared>();
    objectToBeHidden = shared.firstUiHalfToBeHidden;
    objectToBeHidden2 = shared.secondUiHalfToBeHidden;
}

void Colisor::OnTriggerStay2D(Collider2D& other) {
    auto* drag = other.object().GetComponent<Drag>();
    if (!drag || !drag->isActiveAndEnabled()) return;
    if (objectToBeShown) objectToBeShown->transform.localScale = kOverlapScale;
    if (!drag->notDraggingAnymore || !drag->LetGoJustNow()) return;
    SceneObject& placed = other.object();
    placed.SetWorldPosition(object().WorldPosition());
    // Deselect before destroying, and only if this object is the selected one; another selection
    // stays.
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler))
        if (auto* store = handler->GetComponent<SavePresets>(); store && store->currentClickedObject.get() == &placed)
            store->SetCurrentClickedObject(nullptr);
    app().Destroy(&placed);
    if (objectToBeShown) {
        objectToBeShown->SetActive(false);
        objectToBeShown->transform.localScale = kRestingScale;
    }
    for (const Ref<SceneObject>* half : {&objectToBeHidden, &objectToBeHidden2})
        if (*half) (*half)->SetActive(true);
}

// Unlike on stay, a disabled Drag counts too, so the icon still shrinks if dragging was switched
// off meanwhile.
void Colisor::OnTriggerExit2D(Collider2D& other) {
    if (other.object().GetComponent<Drag>() && objectToBeShown) objectToBeShown->transform.localScale = kRestingScale;
}

}  // namespace tw
