#pragma once
// A member that does not travel with a copy of its object: random numbers, a callback, a
// running flag, a cache, a handle to what the original made. Cloning copies a component with
// its implicit copy constructor; a Fresh member of the copy starts as in a new object:
//
//   Fresh<std::mt19937> random_;           // a default engine, seeded again in Awake
//   Fresh<int, -1> chosen_;                // -1 in a new object and in every copy
//   Fresh<std::mt19937, &Seeded> random_;  // whatever Seeded() returns, each time
//
// It reads as its value: a class type is its base (`random_.seed(s)`, `for (auto& p :
// particles_)`), a number or flag converts (`if (spinning_)`, `chosen_ = 2`, `elapsed_ += dt`).
#include <concepts>
#include <type_traits>
#include <utility>

namespace tw {

template <class T, auto... Initial>
struct FreshStart {
    static T Make() {
        if constexpr (sizeof...(Initial) == 1 && (std::is_invocable_r_v<T, decltype(Initial)> && ...))
            return (Initial(), ...);
        else
            return T{Initial...};
    }
};

template <class T, auto... Initial>
class Fresh : public T {
public:
    Fresh() : T(FreshStart<T, Initial...>::Make()) {}
    Fresh(const Fresh&) : Fresh() {}  // nothing of the original's
    // Assigning is not copying an object: the value moves as any value would.
    Fresh& operator=(const Fresh& other) {
        T::operator=(other);
        return *this;
    }
    using T::operator=;
};

template <class T, auto... Initial>
requires(!std::is_class_v<T>) class Fresh<T, Initial...> {
public:
    Fresh() : value_(FreshStart<T, Initial...>::Make()) {}
    Fresh(const Fresh&) : Fresh() {}  // nothing of the original's
    Fresh& operator=(const Fresh& other) {
        value_ = other.value_;
        return *this;
    }
    Fresh& operator=(T value) {
        value_ = value;
        return *this;
    }
    Fresh& operator+=(T step) {
        value_ += step;
        return *this;
    }
    Fresh& operator-=(T step) {
        value_ -= step;
        return *this;
    }
    Fresh& operator++() {
        ++value_;
        return *this;
    }
    Fresh& operator--() {
        --value_;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    T value_;
};

template <class V>
struct IsFresh : std::false_type {};
template <class T, auto... Initial>
struct IsFresh<Fresh<T, Initial...>> : std::true_type {
    using Value = T;
};

}  // namespace tw
