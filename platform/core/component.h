#pragma once
// A component: behaviour attached to a scene object. The runtime calls its hooks (Awake,
// OnEnable, Start, Update, ...); buttons and the driver call its operations.
//
// Write a component as
//   class Coins : public ComponentOf<Coins> {
//   public:
//       static constexpr const char* kTypeName = "Coins";
//       static void RegisterOperations(OperationRegistry& r) { r.Add("Add", &Coins::Add); }
//       void Awake() override;
//       void Inspect(Json& state) const override { state["amount"] = amount; }
//       void VisitRefs(RefVisitor& v) override { RemapRefs(v, label); }
//       void Add(int n);
//       int amount = 0;
//       Ref<Text> label;
//   };
// Cloning copies the component with its copy constructor, then remaps its Refs.
#include <memory>
#include <string_view>

#include "platform/core/lifetime.h"
#include "platform/core/operations.h"
#include "platform/core/ref.h"
#include "platform/storage/json.h"
#include "platform/tasks/task.h"

namespace tw {

class Application;
class SceneObject;
class Collider2D;
class Log;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual void RegisterOperationsOnce(OperationRegistry& registry) const = 0;
    // Points Refs into a cloned subtree at the copies.
    virtual void VisitRefs(RefVisitor&) {}
    // The component's state fields as JSON, for the driver and the inspector.
    virtual void Inspect(Json&) const {}

    // --- hooks -------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnPostRender() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // --- access ------------------------------------------------------------
    SceneObject& object() const { return *object_; }
    Application& app() const;
    Log& log() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyRequested() const { return destroyRequested_; }
    template <class T, class Object = SceneObject>
    T* GetComponent() const { return static_cast<Object*>(object_)->template GetComponent<T>(); }

    // Runs `task` at once up to its first wait; it then resumes in the frame loop. It stops
    // when this object is deactivated or destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

private:
    friend class Application;
    friend class SceneObject;
    friend class ObjectCloner;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool startQueued_ = false;
    int liveIndex_ = -1;  // place in the application's list of running components
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::string_view TypeName() const override { return Derived::kTypeName; }
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void RegisterOperationsOnce(OperationRegistry& registry) const override {
        if (!registry.BeginType(Derived::kTypeName)) return;
        if constexpr (requires { Derived::RegisterOperations(registry); })
            Derived::RegisterOperations(registry);
    }
};

// The path of a referenced object for Inspect, or null once it is gone.
Json InspectRef(const Component* target);
Json InspectRef(const SceneObject* target);
template <class T>
Json InspectRef(const Ref<T>& ref) { return InspectRef(ref.get()); }

}  // namespace tw
