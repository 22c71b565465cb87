/*
 * Builds the JSON for a component's state, for an object with its components, and for a whole
 * subtree, each step using the one before. Component state comes from the component's own Inspect.
 */
#include "platform/automation/tree_dump.h"

#include "platform/core/scene_object.h"

namespace tw {

Json InspectComponent(const Component& component) {
    // Starts as an object so that a component that adds nothing shows {} and not null.
    Json state = Json::object();
    component.Inspect(state);
    return state;
}

Json DescribeObject(const SceneObject& object) {
    Json line;
    line["path"] = object.Path();
    line["active"] = object.activeInHierarchy();
    line["self"] = object.activeSelf();
    // Where the object sits in its parent; a rectangle's anchors decide the position.
    const Vec3 position = object.LocalMatrix().TransformPoint({0, 0, 0});
    const Vec3& rotation = object.transform.localEulerAngles;
    const Vec3& scale = object.transform.localScale;
    line["transform"] = {{"position", {position.x, position.y, position.z}},
                         {"rotation", {rotation.x, rotation.y, rotation.z}},
                         {"scale", {scale.x, scale.y, scale.z}}};
    Json components = Json::array();
    for (auto& c : object.components()) {
        // A component destroyed during a frame stays in the list until the frame's end, so it is
        // left out here.
        if (c->destroyRequested()) continue;
        Json entry;
        entry["type"] = std::string(c->TypeName());
        entry["enabled"] = c->enabled();
        entry["state"] = InspectComponent(*c);
        components.push_back(std::move(entry));
    }
    line["components"] = std::move(components);
    return line;
}

void DumpTree(const SceneObject& object, std::ostream& out) {
    // Returning here leaves out everything below the object as well.
    if (object.destroyRequested()) return;
    out << DescribeObject(object).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    for (int i = 0; i < object.childCount(); ++i) DumpTree(*object.child(i), out);
}

}  // namespace tw
