#pragma once
// A component names each of its fields once, in Fields(FieldVisitor&); the driver's dump and
// the cloner's reference remapping both come from that one list:
//
//   void Coins::Fields(FieldVisitor& f) {
//       f("amount", amount);          // ints, floats, bools, strings, colours, vectors
//       f("label", label);            // Ref<T>: shown as the target's path, remapped on clone
//       f("icons", iconList);         // std::vector<Ref<T>>: a list of paths, each remapped
//       f("icon", icon);              // shared pointer to a named asset: its name or null
//       f("onClick", onClick);        // a UiEvent: its persistent calls, their targets remapped
//       f.Computed("count", [&] { return icons.size(); });  // shown, not a field of its own
//       f.Hidden(secretRef);          // remapped, never shown
//   }
//
// A value that must never be shown (a key) is simply not named, or shown as Computed
// ("(set)"). Conditions are fine around values: `if (filled) f("fillAmount", fillAmount);`.
// Write it in the component's .cpp, where every referenced type is complete. Refs must be
// visited unconditionally: a Ref behind an `if` is not remapped when the `if` is false.
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/lifetime.h"
#include "platform/storage/json.h"

namespace tw {

class Component;
class SceneObject;
struct Vec2;
struct Vec3;
struct Color;

Json InspectValue(Vec2 v);
Json InspectValue(Vec3 v);
Json InspectValue(Color c);
// The path of a referenced object, or null once it is gone.
Json InspectRef(const Component* target);
Json InspectRef(const SceneObject* target);
template <class T>
Json InspectRef(const Ref<T>& ref) {
    return InspectRef(ref.get());
}

// One Ref<T> field seen without its type.
class RefSlot {
public:
    template <class T>
    explicit RefSlot(Ref<T>& ref) : ref_(&ref), ops_(&OpsFor<T>) {}

    Json Inspect() const { return ops_->inspect(ref_); }
    void Remap(RefVisitor& visitor) const { ops_->remap(ref_, visitor); }
    // Points the ref at `target` when it is of the ref's type; false otherwise.
    bool Assign(Lifetime& target) const { return ops_->assign(ref_, target); }
    const Lifetime* target() const { return ops_->target(ref_); }
    // A new component of the ref's type, for tests that fill every field; null for a
    // reference to an object or to a type that cannot be made alone.
    std::unique_ptr<Component> MakeTarget() const { return ops_->make ? ops_->make() : nullptr; }

private:
    struct Ops {
        Json (*inspect)(void*);
        void (*remap)(void*, RefVisitor&);
        bool (*assign)(void*, Lifetime&);
        const Lifetime* (*target)(void*);
        std::unique_ptr<Component> (*make)();
    };
    template <class T>
    static constexpr auto MakerFor() -> std::unique_ptr<Component> (*)() {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            return [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        else
            return nullptr;
    }
    template <class T>
    static constexpr Ops OpsFor{
        [](void* r) { return InspectRef(static_cast<Ref<T>*>(r)->get()); },
        [](void* r, RefVisitor& v) { static_cast<Ref<T>*>(r)->Remap(v); },
        [](void* r, Lifetime& target) {
            T* typed = dynamic_cast<T*>(&target);
            if (typed) *static_cast<Ref<T>*>(r) = Ref<T>(typed);
            return typed != nullptr;
        },
        [](void* r) -> const Lifetime* { return static_cast<Ref<T>*>(r)->get(); },
        MakerFor<T>(),
    };

    void* ref_;
    const Ops* ops_;
};

// A std::vector<Ref<T>> field seen without its type.
class RefListSlot {
public:
    template <class T>
    explicit RefListSlot(std::vector<Ref<T>>& list) : list_(&list), ops_(&OpsFor<T>) {}

    std::size_t size() const { return ops_->size(list_); }
    RefSlot at(std::size_t i) const { return ops_->at(list_, i); }
    // Adds a null ref at the end, for tests that fill every field.
    RefSlot Append() const { return ops_->append(list_); }

private:
    struct Ops {
        std::size_t (*size)(void*);
        RefSlot (*at)(void*, std::size_t);
        RefSlot (*append)(void*);
    };
    template <class T>
    static constexpr Ops OpsFor{
        [](void* l) { return static_cast<std::vector<Ref<T>>*>(l)->size(); },
        [](void* l, std::size_t i) { return RefSlot((*static_cast<std::vector<Ref<T>>*>(l))[i]); },
        [](void* l) { return RefSlot(static_cast<std::vector<Ref<T>>*>(l)->emplace_back()); },
    };

    void* list_;
    const Ops* ops_;
};

template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// Holds references of its own and can describe itself (a UiEvent's persistent calls).
template <class T>
concept RefHolding = requires(T& t, const T& ct, RefVisitor& v) {
    { ct.Describe() } -> std::convertible_to<Json>;
    t.VisitRefs(v);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class V>
    void operator()(std::string_view name, V& field) {
        if constexpr (IsRef<V>::value)
            RefField(name, RefSlot(field), true);
        else if constexpr (IsRefVector<V>::value)
            RefList(name, RefListSlot(field), true);
        else if constexpr (RefHolding<V>) {
            HolderRefs([&field](RefVisitor& v) { field.VisitRefs(v); });
            if (inspecting()) Value(name, field.Describe());
        } else if (inspecting())
            Value(name, ToJson(field));
    }

    // A value worth showing that is not a field: a count, a state read through a call. A
    // callable is called only when inspecting.
    template <class V>
    void Computed(std::string_view name, V&& value) {
        if (!inspecting()) return;
        if constexpr (std::is_invocable_v<V>)
            Value(name, ToJson(value()));
        else
            Value(name, ToJson(value));
    }

    // A reference that is remapped on clone but never shown.
    template <class V>
    requires IsRef<V>::value || IsRefVector<V>::value void Hidden(V& field) {
        if constexpr (IsRef<V>::value)
            RefField({}, RefSlot(field), false);
        else
            RefList({}, RefListSlot(field), false);
    }

    // --- what a visitor does with them ------------------------------------------------
    // True for a visitor that takes values (Value and Computed are skipped otherwise).
    virtual bool inspecting() const { return false; }
    virtual void Value(std::string_view /*name*/, Json /*value*/) {}
    virtual void RefField(std::string_view /*name*/, RefSlot /*ref*/, bool /*shown*/) {}
    virtual void RefList(std::string_view /*name*/, RefListSlot /*refs*/, bool /*shown*/) {}
    // Refs inside a held value, reachable only by remapping.
    virtual void HolderRefs(const std::function<void(RefVisitor&)>& /*remap*/) {}

private:
    template <class V>
    static Json ToJson(const V& value) {
        if constexpr (requires { InspectValue(value); })
            return InspectValue(value);
        else if constexpr (requires { value ? value->name : value->name; })  // a named asset
            return value ? Json(value->name) : Json(nullptr);
        else if constexpr (std::is_enum_v<V>)
            return static_cast<std::underlying_type_t<V>>(value);
        else if constexpr (std::ranges::range<V> && !std::is_constructible_v<Json, const V&>) {
            Json list = Json::array();
            for (const auto& item : value) list.push_back(ToJson(item));
            return list;
        } else
            return Json(value);
    }
};

// The field list as JSON, in field order.
void InspectFields(Component& component, Json& state);
// Points the component's references into a cloned subtree at the copies.
void RemapFields(Component& component, RefVisitor& visitor);

}  // namespace tw
