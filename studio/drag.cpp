/*
 * Turns pointer events on a placed object into selection, slider values and movement. The end of a
 * drag records the physics step count, which Colisor reads through LetGoJustNow to decide on
 * removal. Beginning and ending a drag also swap the editor's interface halves with the delete
 * area's icon.
 */
#include "studio/drag.h"

#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "shell/ui_objects.h"
#include "studio/adjust_presets.h"
#include "studio/colisor.h"
#include "studio/global_objects.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// Null if the canvas, the path or the Slider is missing; callers then leave that slider alone.
Slider* SliderAt(Application& app, const char* path) {
    SceneObject* canvas = app.Find(ScenePaths::kCanvas);
    SceneObject* object = canvas ? canvas->Find(path) : nullptr;
    return object ? object->GetComponent<Slider>() : nullptr;
}

}  // namespace

void Drag::Awake() {
    rectTransform = &object();
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) {
        setOutfit = handler->GetComponent<SetOutfit>();
        savePresets = handler->GetComponent<SavePresets>();
    }
    if (SceneObject* events = app().Find(ScenePaths::kEventHandler)) uIObjects = events->GetComponent<UIObjects>();
}

void Drag::Fields(FieldVisitor& f) {
    f("rectTransform", rectTransform);
    f("setOutfit", setOutfit);
    f("savePresets", savePresets);
    f("uIObjects", uIObjects);
    f("notDraggingAnymore", notDraggingAnymore);
}

void Drag::OnPointerDown(PointerEventData&) {
    if (savePresets) savePresets->SetCurrentClickedObject(&object());
    if (Slider* size = SliderAt(app(), kSizeSlider))
        if (auto* sizer = size->GetComponent<AdjustSizePreset>()) sizer->ShowSizeOf(object());
    if (Slider* rotation = SliderAt(app(), kRotationSlider)) {
        const float angle = NormalisedDegrees(object().transform.localEulerAngles.z);
        // The slider takes signed angles: 270 becomes -90, while 180 stays 180.
        rotation->SetValue(angle > 180 ? angle - 360 : angle);
    }
}

// Does not touch letGoAtStep_, so a plain tap over the delete area removes nothing.
void Drag::OnPointerUp(PointerEventData&) { notDraggingAnymore = true; }

void Drag::OnBeginDrag(PointerEventData&) {
    notDraggingAnymore = false;
    ShowDragging(true);
}

// The object follows the finger: the pointer's movement is taken into the parent's units.
void Drag::OnDrag(PointerEventData& event) {
    notDraggingAnymore = false;
    SceneObject* parent = object().parent();
    RectTransform* rect = object().rect();
    if (!parent || !rect) return;
    const Projection projection = Camera::ScreenProjection(app());
    // Both pointer positions are projected at the object's own depth, so their difference is the
    // movement in its plane.
    const float depth = projection.view.TransformPoint(object().WorldPosition()).z;
    const Mat4 toParent = parent->WorldMatrix().Inverse();
    // Subtracting two points in the parent's space cancels its position and leaves its scale and
    // rotation: under a parent scaled by 2, 10 world units move the anchor by 5.
    const Vec3 from = toParent.TransformPoint(projection.ToWorld(event.position - event.delta, depth));
    const Vec3 to = toParent.TransformPoint(projection.ToWorld(event.position, depth));
    rect->anchoredPosition.x += to.x - from.x;
    rect->anchoredPosition.y += to.y - from.y;
}

void Drag::OnEndDrag(PointerEventData&) {
    notDraggingAnymore = true;
    letGoAtStep_ = app().clock().fixedStepCount;
    ShowDragging(false);
}

// True during exactly one step count: a drag ended at 40 matches only at 41. The check for -1
// matters because -1 + 1 would match a count of 0.
bool Drag::LetGoJustNow() const { return letGoAtStep_ >= 0 && app().clock().fixedStepCount == letGoAtStep_ + 1; }

void Drag::ShowDragging(bool dragging) {
    app().State<GlobalObjectsShared>().Show(!dragging);
    if (uIObjects && uIObjects->deleteDraggable)
        if (auto* area = uIObjects->deleteDraggable->GetComponent<Colisor>())
            if (area->objectToBeShown) area->objectToBeShown->SetActive(dragging);
}

}  // namespace tw
