#pragma once
// Deep copy of a subtree: objects, transforms and components with their state. References
// into the copied subtree are pointed at the copies; references outside stay.
#include <memory>
#include <unordered_map>

#include "platform/core/scene_object.h"

namespace tw {

class ObjectCloner : public RefVisitor {
public:
    explicit ObjectCloner(Application& app) : app_(app) {}

    // The copy is detached: the caller gives it a place in the tree.
    std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    Lifetime* Remap(const Lifetime* original) override;
    // The copied components in tree order, for their creation hooks.
    const std::vector<Component*>& copiedComponents() const { return components_; }

private:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, SceneObject* parent);

    Application& app_;
    std::unordered_map<const Lifetime*, Lifetime*> copies_;
    std::vector<Component*> components_;
};

}  // namespace tw
