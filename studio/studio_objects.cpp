/*
 * Helpers for objects placed in the studio: copying a body, and reading or setting positions and
 * angles. The setters work from what the getters report, so each pair has to keep the same
 * convention.
 */
#include "studio/studio_objects.h"

#include <cmath>
#include <string>

#include "catalogue/clothing_categories.h"
#include "platform/core/application.h"
#include "platform/ui/canvas.h"

namespace tw {

std::vector<SceneObject*> LiveChildren(const SceneObject& parent) {
    std::vector<SceneObject*> live;
    for (SceneObject* child : parent.children())
        if (!child->destroyRequested()) live.push_back(child);
    return live;
}

SceneObject& CopyBody(const SceneObject& body, SceneObject& parent) {
    SceneObject& copy = parent.app().Instantiate(body, &parent);
    copy.SetName(body.name() + "(Clone)");
    // Without their own sorting, the copy's layers are drawn at its place in the hierarchy, not
    // above or below unrelated objects.
    for (Canvas* layer : copy.GetComponentsInChildren<Canvas>(true)) layer->overrideSorting = false;
    // A part put out of the way while dressing (the front hair, the brows) is in every copy.
    for (const ClothingCategory& category : kClothingCategories) {
        const std::string inside(category.layer.inside);
        const std::string name(category.name);
        if (SceneObject* slot = copy.Find(inside.empty() ? name : inside + "/" + name)) slot->SetActive(true);
    }
    copy.SetActive(true);
    return copy;
}

Vec3 LocalPosition(const SceneObject& object) { return object.LocalMatrix().TransformPoint({0, 0, 0}); }

// For a rectangle, x and y are shifted by the distance still to go, so its anchors need not be
// known: at 40 with 100 wanted, anchoredPosition.x grows by 60. The transform then holds only the
// depth.
void SetLocalPosition(SceneObject& object, Vec3 position) {
    if (RectTransform* rect = object.rect()) {
        const Vec3 now = LocalPosition(object);
        rect->anchoredPosition.x += position.x - now.x;
        rect->anchoredPosition.y += position.y - now.y;
    }
    object.transform.localPosition = object.rect() ? Vec3{0, 0, position.z} : position;
}

float NormalisedDegrees(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which becomes 0 to keep the result
    // below 360. Otherwise -30 gives 330 and 725 gives 5.
    return angle >= 360.0f ? 0.0f : angle;
}

// Angles are added axis by axis up the parents, not composed as rotations. SetWorldEulerAngles
// subtracts the same sum, so change both together.
Vec3 WorldEulerAngles(const SceneObject& object) {
    Vec3 sum{0, 0, 0};
    for (const SceneObject* o = &object; o; o = o->parent()) sum = sum + o->transform.localEulerAngles;
    return {NormalisedDegrees(sum.x), NormalisedDegrees(sum.y), NormalisedDegrees(sum.z)};
}

void SetWorldEulerAngles(SceneObject& object, Vec3 angles) {
    // With a parent at z 350 and 10 wanted, the difference of -340 is stored as 20.
    const Vec3 parent = object.parent() ? WorldEulerAngles(*object.parent()) : Vec3{0, 0, 0};
    object.transform.localEulerAngles = {NormalisedDegrees(angles.x - parent.x), NormalisedDegrees(angles.y - parent.y),
                                         NormalisedDegrees(angles.z - parent.z)};
}

}  // namespace tw
