#pragma once
// A node of the scene tree: name, active flag, children in drawing order, a transform
// (and a RectTransform for UI), and components.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/events/lifetime.h"

namespace tw {

class Application;

class SceneObject : public Lifetime {
public:
    SceneObject(Application& app, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Application& app() const { return *app_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- activity ----------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isTemplate() const { return isTemplate_; }
    bool destroyRequested() const { return destroyRequested_; }

    // --- hierarchy ---------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    // Moves under `newParent` (null: a scene root), as the last child. With
    // `worldPositionStays` the world position, rotation about Z and scale are kept.
    void SetParent(SceneObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const {
        return index < 0 || index >= childCount() ? nullptr : children_[static_cast<std::size_t>(index)].get();
    }
    std::vector<SceneObject*> children() const;
    // Starts fetching what a pass over the tree reads of this object first (its flags, its
    // rectangle and its lists): passes that fetch a few siblings ahead wait on memory less.
    void Prefetch() const {
        const char* at = reinterpret_cast<const char*>(this);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        __builtin_prefetch(at + 128);
    }
    // The same for the children from `first` on, `count` of them or those there are.
    void PrefetchChildren(int first, int count = 1) const {
        for (int i = std::max(first, 0), end = std::min(first + count, childCount()); i < end; ++i)
            children_[static_cast<std::size_t>(i)]->Prefetch();
    }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // A child path such as "UI/PresetsRelated/Size"; "name[k]" picks the k-th same-named
    // sibling. Inactive objects are found too.
    SceneObject* Find(std::string_view path) const;
    // The path from the root, with "[k]" where a name repeats among siblings.
    std::string Path() const;

    // --- placement ---------------------------------------------------------
    Transform transform;
    RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& AddRect();
    // Size and lower-left corner of this object's rectangle in its own local space (the
    // pivot is the origin). Objects without a RectTransform have an empty rectangle.
    Rect LocalRect() const;
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().TransformPoint(world); }

    // --- components --------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // A component made elsewhere, for instance from its ComponentType.
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* GetComponentByType(std::string_view typeName) const;

    template <class T>
    T* GetComponent() const {
        if constexpr (requires { T::StaticType(); }) {
            // A kind of its own (no component kind derives from another): found by its type.
            const ComponentType* type = &T::StaticType();
            for (auto& c : components_)
                if (&c->Type() == type && !c->destroyRequested()) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (!c->destroyRequested())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Application;
    friend class Component;  // starts and stops its tasks against taskCount_
    friend class ObjectCloner;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
        for (auto& c : children_) c->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();

    Application* app_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::optional<RectTransform> rect_;
    std::vector<std::unique_ptr<Component>> components_;
    int taskCount_ = 0;  // tasks owned by this object's components, to skip needless scans
};

// Finds a path among a list of siblings (the scene's roots, or an object's children).
SceneObject* FindAmong(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view path);

}  // namespace tw
