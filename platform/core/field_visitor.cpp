/*
 * Runs a component's Fields list through one of two visitors: one writes values and reference
 * paths into a JSON object, the other hands references to a RefVisitor and ignores plain values.
 * InspectFields and RemapFields each build their visitor for a single pass, and it holds only a
 * reference to the caller's argument.
 */
#include "platform/core/field_visitor.h"

#include "platform/core/color_text.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace tw {
namespace {

class InspectingVisitor final : public FieldVisitor {
public:
    explicit InspectingVisitor(Json& state) : state_(state) {}
    bool inspecting() const override { return true; }
    void Value(std::string_view name, Json value) override { state_[std::string(name)] = std::move(value); }
    void RefField(std::string_view name, RefSlot ref, bool shown) override {
        // Hidden references arrive with an empty name; without this test they would be written
        // under an empty key.
        if (shown) state_[std::string(name)] = ref.Inspect();
    }
    void RefList(std::string_view name, RefListSlot refs, bool shown) override {
        if (!shown) return;
        // Starts as an array, so an empty list shows as [] and not as null.
        Json list = Json::array();
        for (std::size_t i = 0; i < refs.size(); ++i) list.push_back(refs.at(i).Inspect());
        state_[std::string(name)] = std::move(list);
    }

private:
    Json& state_;
};

class RemappingVisitor final : public FieldVisitor {
public:
    explicit RemappingVisitor(RefVisitor& visitor) : visitor_(visitor) {}
    // Ignores the shown flag: a hidden reference needs remapping too, or the copy would still
    // point into the original subtree.
    void RefField(std::string_view, RefSlot ref, bool) override { ref.Remap(visitor_); }
    void RefList(std::string_view, RefListSlot refs, bool) override {
        for (std::size_t i = 0; i < refs.size(); ++i) refs.at(i).Remap(visitor_);
    }
    void HolderRefs(const std::function<void(RefVisitor&)>& remap) override { remap(visitor_); }

private:
    RefVisitor& visitor_;
};

}  // namespace

Json InspectValue(Vec2 v) { return Json::array({v.x, v.y}); }
Json InspectValue(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
Json InspectValue(Color c) { return ColorToHex(c); }

Json InspectRef(const Component* target) { return target ? Json(target->object().Path()) : Json(nullptr); }
Json InspectRef(const SceneObject* target) { return target ? Json(target->Path()) : Json(nullptr); }

void InspectFields(Component& component, Json& state) {
    InspectingVisitor visitor(state);
    component.Fields(visitor);
}

void RemapFields(Component& component, RefVisitor& visitor) {
    RemappingVisitor remapping(visitor);
    component.Fields(remapping);
}

}  // namespace tw
