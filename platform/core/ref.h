#pragma once
// Ref<T>: a weak handle to a scene object or a component. It answers null once its target
// has been destroyed (at the end of the frame the destroy was asked in).
#include <memory>
#include <type_traits>

#include "platform/events/lifetime.h"

namespace tw {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Points a copied reference at the copy of its target, when the target was copied too.
    void Remap(RefVisitor& visitor) {
        if (!get()) return;
        if (Lifetime* copy = visitor.Remap(static_cast<const Lifetime*>(ptr_))) {
            ptr_ = static_cast<T*>(copy);
            token_ = copy->lifeToken();
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace tw
