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
//       void Fields(FieldVisitor& f) override;  // in the .cpp: f("amount", amount); f("label", label);
//       void Add(int n);
//       int amount = 0;
//       Ref<Text> label;
//   };
// Cloning copies the component with its copy constructor, then remaps the Refs its Fields
// name; the driver's dump shows the same fields.
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/field_visitor.h"
#include "platform/core/operations.h"
#include "platform/core/ref.h"
#include "platform/events/lifetime.h"
#include "platform/storage/json.h"
#include "platform/tasks/task.h"

namespace tw {

class Application;
class SceneObject;
class Collider2D;
class Log;
class Component;

// What the runtime knows of a component type without an instance.
struct ComponentType {
    std::string_view name;
    std::size_t size = 0;                            // of the whole component
    std::unique_ptr<Component> (*make)() = nullptr;  // null for a type that needs arguments
    // Has its own Update, FixedUpdate, LateUpdate or OnPostRender: the frame loop calls only
    // these kinds.
    bool frameHooks = true;
};

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual void RegisterOperationsOnce(OperationRegistry& registry) const = 0;
    virtual const ComponentType& Type() const = 0;
    // Every field once, in declared order (see field_visitor.h).
    virtual void Fields(FieldVisitor&) {}
    // Both come from Fields, so a field named there is shown and remapped alike.
    // Points Refs into a cloned subtree at the copies.
    void VisitRefs(RefVisitor& visitor) { RemapFields(*this, visitor); }
    // The component's state fields as JSON, for the driver and the inspector. Fields is not
    // const because remapping writes; the inspecting visitor only reads.
    void Inspect(Json& state) const { InspectFields(const_cast<Component&>(*this), state); }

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
    // The game is ending (its window closed, the driver's quit, the system's terminate), or
    // going to the background, where the system may end it unasked: keep what must not be lost.
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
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
    T* GetComponent() const {
        return static_cast<Object*>(object_)->template GetComponent<T>();
    }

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
    // Place in the application's list of running components; kLiveUnlisted for a running
    // one of a kind without frame hooks, which is not in it.
    static constexpr int kLiveUnlisted = 1 << 30;
    int liveIndex_ = -1;
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
    // Finding a component compares its kind's type (GetComponent): a kind derives from no other.
    static_assert(
        !requires { Base::StaticType(); }, "a component kind derives from an abstract base only");

public:
    std::string_view TypeName() const override { return Derived::kTypeName; }
    const ComponentType& Type() const override { return StaticType(); }
    // One per kind: what finding a component of this kind compares, instead of a cast.
    static const ComponentType& StaticType() {
        static constexpr ComponentType type{Derived::kTypeName, sizeof(Derived), MakeFunction(), HasFrameHooks()};
        return type;
    }
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void RegisterOperationsOnce(OperationRegistry& registry) const override {
        if (!registry.BeginType(Derived::kTypeName)) return;
        if constexpr (requires { Derived::RegisterOperations(registry); }) Derived::RegisterOperations(registry);
    }

private:
    // A hook not overridden anywhere below Component names Component's own.
    static constexpr bool HasFrameHooks() {
        using Hook = void (Component::*)();
        return !(std::is_same_v<decltype(&Derived::Update), Hook> &&
                 std::is_same_v<decltype(&Derived::FixedUpdate), Hook> &&
                 std::is_same_v<decltype(&Derived::LateUpdate), Hook> &&
                 std::is_same_v<decltype(&Derived::OnPostRender), Hook>);
    }
    static constexpr auto MakeFunction() -> std::unique_ptr<Component> (*)() {
        if constexpr (std::is_default_constructible_v<Derived>)
            return [] { return std::unique_ptr<Component>(std::make_unique<Derived>()); };
        else
            return nullptr;
    }
};

}  // namespace tw
