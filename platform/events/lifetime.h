#pragma once
// Scene objects and components share a life token with every Ref to them, so a Ref can
// tell when its target is gone without owning it.
#include <memory>

namespace tw {

struct LifeToken {
    bool alive = true;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    // A copy is a new thing with a life of its own.
    Lifetime(const Lifetime&) : token_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

protected:
    void EndLife() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

// Maps originals to their copies while a subtree is cloned.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    // The copy of `original`, or null when the original lies outside the cloned subtree.
    virtual Lifetime* Remap(const Lifetime* original) = 0;
};

}  // namespace tw
