#pragma once
// Layout groups place the active children of their object: in a column, a row or a grid,
// with padding and spacing. Children are anchored to the group's top-left corner. A child
// with a LayoutElement can ask for its own size or be left out.
#include "platform/core/runtime.h"

namespace tw {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement final : public ComponentOf<LayoutElement> {
public:
    static constexpr const char* kTypeName = "LayoutElement";
    bool ignoreLayout = false;
    float preferredWidth = -1;  // -1: the child's own width
    float preferredHeight = -1;

    void Fields(FieldVisitor& f) override;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    bool childControlWidth = false;   // a column stretches its children across
    bool childControlHeight = false;  // a row stretches its children down

    void Fields(FieldVisitor& f) override;

    // The active children that take part, in sibling order, each with the size it asks for.
    struct Child {
        SceneObject* object;
        Vec2 size;
    };
    static std::vector<Child> LaidOutChildren(const SceneObject& object);

    // The size the group needs for its children (for a content size fitter).
    virtual Vec2 PreferredSize(const SceneObject& object, const std::vector<Child>& children) const = 0;
    virtual void Arrange(SceneObject& object, const std::vector<Child>& children) const = 0;

    // Live groups are listed in the application, so the layout pass visits them alone
    // instead of walking the whole scene every frame.
    void OnEnable() override;
    void OnDisable() override;

protected:
    static void Place(SceneObject& child, float left, float top, Vec2 size);
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    static constexpr const char* kTypeName = "VerticalLayoutGroup";
    Vec2 PreferredSize(const SceneObject& object, const std::vector<Child>& children) const override;
    void Arrange(SceneObject& object, const std::vector<Child>& children) const override;
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    static constexpr const char* kTypeName = "HorizontalLayoutGroup";
    Vec2 PreferredSize(const SceneObject& object, const std::vector<Child>& children) const override;
    void Arrange(SceneObject& object, const std::vector<Child>& children) const override;
};

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    static constexpr const char* kTypeName = "GridLayoutGroup";
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int constraintCount = 0;  // columns; 0: as many as fit across

    void Fields(FieldVisitor& f) override;

    Vec2 PreferredSize(const SceneObject& object, const std::vector<Child>& children) const override;
    void Arrange(SceneObject& object, const std::vector<Child>& children) const override;

private:
    int Columns(const SceneObject& object) const;
};

// Sizes its object to what its layout group needs, per axis.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    static constexpr const char* kTypeName = "ContentSizeFitter";
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void Fields(FieldVisitor& f) override;
};

// Runs the layout of the whole scene: innermost groups first, so a fitted container is
// sized before its parent places it.
void ApplyLayout(Application& app);

}  // namespace tw
