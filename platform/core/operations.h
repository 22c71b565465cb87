#pragma once
// Operations that buttons, scenes and the driver can call by name: "Component.Operation",
// with typed arguments (none, int, float, bool, string).
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace tw {

class Component;

using OpValue = std::variant<std::monostate, int, float, bool, std::string>;
enum class OpArgType { Int, Float, Bool, String };

class OperationRegistry {
public:
    // Answers the operation's result, or nothing (std::monostate) for an operation without one.
    using Invoker = std::function<OpValue(Component&, const std::vector<OpValue>&)>;
    struct Operation {
        std::string name;  // "Type.Operation"
        std::vector<OpArgType> args;
        Invoker invoke;
        // Whether a component is of the operation's type; null for an operation made of a table
        // row, which belongs to the type named before the dot.
        bool (*accepts)(const Component&) = nullptr;
    };

    // Starts registering a type's operations; false when the type was registered before.
    bool BeginType(std::string_view typeName);

    // Adds an operation of the type begun last. Arguments and results must be int, float,
    // bool or strings (or no result).
    template <class T, class R, class... A>
    void Add(std::string_view operation, R (T::*fn)(A...)) {
        Operation op{currentType_ + "." + std::string(operation), {ArgTypeOf<A>()...}, {}};
        op.invoke = [fn](Component& target, const std::vector<OpValue>& values) {
            auto* self = dynamic_cast<T*>(&target);
            if (!self || values.size() != sizeof...(A)) return OpValue{};
            return CallWith<T, R, A...>(self, fn, values, std::index_sequence_for<A...>{});
        };
        op.accepts = [](const Component& target) { return dynamic_cast<const T*>(&target) != nullptr; };
        members_.emplace(std::type_index(typeid(fn)), Member{fn, currentType_, op.name});
        operations_[op.name] = std::move(op);
    }

    // The registered name of a member function ("Wardrobe.WearPiece"), as the scene binds a
    // button to it; empty when no type registered it. A member registered by several types
    // (a base class's) answers the one registered as `typeName` first.
    template <class T, class R, class... A>
    std::string NameOf(std::string_view typeName, R (T::*fn)(A...)) const {
        std::string found;
        auto [first, last] = members_.equal_range(std::type_index(typeid(fn)));
        for (auto it = first; it != last; ++it) {
            if (*std::any_cast<R (T::*)(A...)>(&it->second.function) != fn) continue;
            if (it->second.typeName == typeName) return it->second.name;
            if (found.empty()) found = it->second.name;
        }
        return found;
    }

    // Adds an operation of the type begun last made of a table row rather than a member
    // function of its own.
    void AddInvoker(std::string_view operation, std::vector<OpArgType> args, Invoker invoke) {
        Operation op{currentType_ + "." + std::string(operation), std::move(args), std::move(invoke)};
        operations_[op.name] = std::move(op);
    }

    const Operation* Find(std::string_view fullName) const;
    // Converts text arguments to the operation's types; nullopt (with a reason) on mismatch.
    static std::optional<std::vector<OpValue>> ParseArgs(const Operation& op, const std::vector<std::string>& text,
                                                         std::string* error);
    // Runs `fullName` on `target`; false (with a reason) when it is unknown, belongs to
    // another type or the arguments do not fit.
    bool Invoke(Component& target, std::string_view fullName, const std::vector<OpValue>& args,
                std::string* error = nullptr, OpValue* result = nullptr) const;

    // Whether `target` is of the type the operation belongs to.
    static bool BelongsTo(const Operation& op, const Component& target);
    // Whether `args` fit the operation; false (with a reason) when they do not.
    static bool ArgsFit(const Operation& op, const std::vector<OpValue>& args, std::string* error);
    static bool ArgsFit(const Operation& op, const std::vector<OpArgType>& types, std::string* error);

    // Bindings the scene made that name no operation of their target, with where they were
    // made; kept so that a test can build every scene and name each one.
    void NoteBindingFault(std::string fault) { bindingFaults_.push_back(std::move(fault)); }
    const std::vector<std::string>& bindingFaults() const { return bindingFaults_; }

    // The argument type of a C++ parameter type.
    template <class A>
    static constexpr OpArgType ArgTypeOf() {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>)
            return OpArgType::Bool;
        else if constexpr (std::is_integral_v<D>)
            return OpArgType::Int;
        else if constexpr (std::is_floating_point_v<D>)
            return OpArgType::Float;
        else {
            static_assert(std::is_same_v<D, std::string>, "operation arguments: int, float, bool, string");
            return OpArgType::String;
        }
    }

private:
    template <class A>
    static std::remove_cvref_t<A> ValueAs(const OpValue& v) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>)
            return std::get<bool>(v);
        else if constexpr (std::is_integral_v<D>)
            return static_cast<D>(std::get<int>(v));
        else if constexpr (std::is_floating_point_v<D>)
            return static_cast<D>(std::get<float>(v));
        else
            return std::get<std::string>(v);
    }
    template <class T, class R, class... A, std::size_t... I>
    static OpValue CallWith(T* self, R (T::*fn)(A...), const std::vector<OpValue>& values, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self->*fn)(ValueAs<A>(values[I])...);
            return OpValue{};
        } else if constexpr (std::is_same_v<std::remove_cvref_t<R>, bool>) {
            return OpValue{static_cast<bool>((self->*fn)(ValueAs<A>(values[I])...))};
        } else if constexpr (std::is_integral_v<std::remove_cvref_t<R>>) {
            return OpValue{static_cast<int>((self->*fn)(ValueAs<A>(values[I])...))};
        } else if constexpr (std::is_floating_point_v<std::remove_cvref_t<R>>) {
            return OpValue{static_cast<float>((self->*fn)(ValueAs<A>(values[I])...))};
        } else if constexpr (std::is_constructible_v<std::string, R>) {
            return OpValue{std::string((self->*fn)(ValueAs<A>(values[I])...))};
        } else {
            // An answer no script can print (a task handle): the operation answers nothing.
            (self->*fn)(ValueAs<A>(values[I])...);
            return OpValue{};
        }
    }

    // A registered member function, kept to find its name again.
    struct Member {
        std::any function;
        std::string typeName;
        std::string name;
    };

    std::string currentType_;
    std::set<std::string, std::less<>> types_;
    std::map<std::string, Operation, std::less<>> operations_;
    std::multimap<std::type_index, Member> members_;
    std::vector<std::string> bindingFaults_;
};

}  // namespace tw
