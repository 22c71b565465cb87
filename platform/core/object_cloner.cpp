/*
 * Copies in two passes. CopyTree builds the copies and records each original beside its copy in
 * copies_; Clone then has each copied component remap its references through Remap. The second
 * pass waits for the whole tree, because a component may refer to an object that is copied after
 * it.
 */
#include "platform/core/object_cloner.h"

#include "platform/core/application.h"

namespace tw {

std::unique_ptr<SceneObject> ObjectCloner::CopyTree(const SceneObject& original, SceneObject* parent) {
    auto copy = std::make_unique<SceneObject>(app_, original.name_);
    copy->activeSelf_ = original.activeSelf_;
    copy->transform = original.transform;
    copy->rect_ = original.rect_;
    copy->parent_ = parent;
    copies_[&original] = copy.get();
    for (auto& c : original.components_) {
        if (c->destroyRequested_) continue;
        auto cc = c->CloneComponent();
        cc->object_ = copy.get();
        copies_[c.get()] = cc.get();
        components_.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : original.children_) {
        if (child->destroyRequested_) continue;
        copy->children_.push_back(CopyTree(*child, copy.get()));
    }
    return copy;
}

std::unique_ptr<SceneObject> ObjectCloner::Clone(const SceneObject& original) {
    auto root = CopyTree(original, nullptr);
    for (Component* c : components_) c->VisitRefs(*this);
    return root;
}

// Null means the target was not copied, and a Ref then keeps pointing at the original target.
Lifetime* ObjectCloner::Remap(const Lifetime* original) {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

}  // namespace tw
