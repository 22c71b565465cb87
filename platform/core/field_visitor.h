#pragma once
// A component lists every data member once, in Fields(FieldVisitor&); the driver's dump and
// the cloner's reference remapping both come from that one list:
//
//   void Coins::Fields(FieldVisitor& f) {
//       TW_FIELDS(f, amount, label, icon, onClick);  // each shown under its own name
//       f("icons", iconList);         // a shown name that differs from the member
//       f.Computed("count", [&] { return icons.size(); });  // shown, not a field of its own
//       f.Hidden(secretRef, cache_);  // never shown; a Ref among them is still remapped
//   }
//
// Values are ints, floats, bools, strings, colours, vectors, enums; a Ref<T> is shown as its
// target's path and remapped on clone, a std::vector<Ref<T>> as a list of paths, a shared
// pointer to a named asset as its name, a UiEvent as its persistent calls. A value that must
// never be shown (a key, a cache, a handle) is marked Hidden, or shown as Computed ("(set)").
// Conditions are fine around values: `if (filled) f("fillAmount", fillAmount);`. Write it in
// the component's .cpp, where every referenced type is complete. Refs must be visited
// unconditionally: a Ref behind an `if` is not remapped when the `if` is false. The ctest
// `field_lists` (tools/fieldcheck) fails on a member that the list neither shows nor hides.
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/fresh.h"
#include "platform/core/ref.h"
#include "platform/events/lifetime.h"
#include "platform/storage/json.h"

// Each member shown under its own name: `TW_FIELDS(f, saveId, happy);` is
// `f("saveId", saveId); f("happy", happy);`, in that order.
#define TW_FIELDS(visitor, ...)                                             \
    do {                                                                    \
        __VA_OPT__(TW_FIELDS_SCAN_(TW_FIELDS_EACH_(visitor, __VA_ARGS__));) \
    } while (false)
#define TW_FIELDS_EACH_(visitor, member, ...) \
    visitor(#member, member) __VA_OPT__(; TW_FIELDS_AGAIN_ TW_FIELDS_PARENS_(visitor, __VA_ARGS__))
#define TW_FIELDS_AGAIN_() TW_FIELDS_EACH_
#define TW_FIELDS_PARENS_ ()
// Rescans enough for 256 members in one list.
#define TW_FIELDS_SCAN_(...) TW_FIELDS_X4_(TW_FIELDS_X4_(TW_FIELDS_X4_(TW_FIELDS_X4_(__VA_ARGS__))))
#define TW_FIELDS_X4_(...) TW_FIELDS_X3_(TW_FIELDS_X3_(TW_FIELDS_X3_(TW_FIELDS_X3_(__VA_ARGS__))))
#define TW_FIELDS_X3_(...) TW_FIELDS_X2_(TW_FIELDS_X2_(TW_FIELDS_X2_(TW_FIELDS_X2_(__VA_ARGS__))))
#define TW_FIELDS_X2_(...) TW_FIELDS_X1_(TW_FIELDS_X1_(TW_FIELDS_X1_(TW_FIELDS_X1_(__VA_ARGS__))))
#define TW_FIELDS_X1_(...) __VA_ARGS__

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
        if constexpr (IsFresh<V>::value) {  // shown, never remapped: a copy's is a new value
            if (inspecting()) Value(name, ShownFresh(static_cast<typename IsFresh<V>::Value&>(field)));
        } else if constexpr (IsRef<V>::value)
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

    // Members never shown: keys, caches, handles, what the object works with. Refs among them
    // are still remapped on clone (a Fresh one starts null in the copy); other values are only
    // named, so that the list is whole.
    template <class... V>
    void Hidden(V&... fields) {
        (HiddenOne(fields), ...);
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
    void HiddenOne(V& field) {
        if constexpr (IsFresh<V>::value)
            return;  // a copy's is a new value: there is nothing to remap
        else if constexpr (IsRef<V>::value)
            RefField({}, RefSlot(field), false);
        else if constexpr (IsRefVector<V>::value)
            RefList({}, RefListSlot(field), false);
        else if constexpr (RefHolding<V>)
            HolderRefs([&field](RefVisitor& v) { field.VisitRefs(v); });
    }

    template <class V>
    static Json ShownFresh(V& value) {
        if constexpr (IsRef<V>::value)
            return InspectRef(value);
        else if constexpr (IsRefVector<V>::value) {
            Json list = Json::array();
            for (const auto& ref : value) list.push_back(InspectRef(ref));
            return list;
        } else if constexpr (RefHolding<V>)
            return value.Describe();
        else
            return ToJson(value);
    }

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
