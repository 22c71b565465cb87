#pragma once
// Which character the dress-up screen shows. The screen answers and the catalogue asks, so
// there is one place that knows and nothing can change one without the other.
namespace tw {

class ShownCharacter {
public:
    virtual bool ShowsPet() const = 0;

protected:
    ~ShownCharacter() = default;
};

}  // namespace tw
