// Cloning: deep copies with component state, references inside the copy remapped to the
// copy, references outside kept.
#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace tw::testing {
namespace {

class Linked : public ComponentOf<Linked> {
public:
    static constexpr const char* kTypeName = "Linked";
    // Lists the number, the references and the list that the tests expect to find in a copy. The
    // event is left out, and a copy is expected to start without listeners.
    void Fields(FieldVisitor& f) override {
        f("value", value);
        f("inside", inside);
        f("outside", outside);
        f("sibling", sibling);
        f("list", list);
    }
    int value = 0;
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    Ref<Linked> sibling;
    std::vector<Ref<SceneObject>> list;
    Event<int> changed;
};

// Members are built in the order written, so app must stay first: the objects below are created
// through it, and the components through the objects. World lies outside the subtree of Card,
// while Label and Icon lie inside it.
struct CloneTest : ::testing::Test {
    TestApp app;
    SceneObject& world = app->CreateObject("World");
    SceneObject& original = app->CreateObject("Card");
    SceneObject& label = app->CreateObject("Label", &original);
    SceneObject& icon = app->CreateObject("Icon", &original);
    Linked& root = original.AddComponent<Linked>();
    Linked& child = icon.AddComponent<Linked>();

    void SetUp() override {
        root.value = 7;
        root.inside = &label;
        root.outside = &world;
        // The two components point at each other, so neither can be remapped correctly until both
        // copies exist. The list mixes an inside and an outside target to check that entries are
        // judged one by one.
        root.sibling = &child;
        root.list = {Ref<SceneObject>(&icon), Ref<SceneObject>(&world)};
        child.sibling = &root;
        icon.transform.localPosition = {1, 2, 0};
        // An inactive child must still be copied, and its copy must stay inactive.
        icon.SetActive(false);
    }
};

// Follows references in both directions. Those into Card's subtree must lead to the matching
// object or component of the copy, and those to World must stay as they were.
TEST_F(CloneTest, InternalReferencesPointAtTheCopy) {
    SceneObject& copy = app->Instantiate(original, &world);
    auto* copyRoot = copy.GetComponent<Linked>();
    ASSERT_NE(copyRoot, nullptr);
    SceneObject* copyIcon = copy.Find("Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_EQ(copyRoot->value, 7);
    EXPECT_EQ(copyRoot->inside.get(), copy.Find("Label"));
    EXPECT_EQ(copyRoot->outside.get(), &world) << "references outside the subtree stay";
    EXPECT_EQ(copyRoot->sibling.get(), copyIcon->GetComponent<Linked>());
    EXPECT_EQ(copyIcon->GetComponent<Linked>()->sibling.get(), copyRoot);
    EXPECT_EQ(copyRoot->list[0].get(), copyIcon);
    EXPECT_EQ(copyRoot->list[1].get(), &world);
    EXPECT_FALSE(copyIcon->activeSelf());
    EXPECT_EQ(copyIcon->transform.localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(copy.parent(), &world);
    // Remapping must write to the copy alone; the source still points at its own label.
    EXPECT_EQ(root.inside.get(), &label) << "the original is untouched";
}

// A template is not active in the hierarchy and cannot be found by name, but its copy is an
// ordinary live object. The component sits on a child, so the whole subtree has to come along.
TEST_F(CloneTest, TemplatesCloneIntoLiveObjects) {
    SceneObject& tmpl = app->CreateTemplate("Template");
    app->CreateObject("Part", &tmpl).AddComponent<Linked>().value = 3;
    EXPECT_FALSE(tmpl.activeInHierarchy());
    SceneObject& copy = app->Instantiate(tmpl, &world, {5, 6, 0}, {0, 0, 90});
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_EQ(copy.Find("Part")->GetComponent<Linked>()->value, 3);
    // World keeps its default placement, so the position passed to Instantiate reads back
    // unchanged as the world position.
    const Vec3 p = copy.WorldPosition();
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 6, 1e-5);
    EXPECT_EQ(app->Find("Template"), nullptr);
}

TEST_F(CloneTest, CopiesCarryNoListenersOfTheOriginal) {
    int calls = 0;
    root.changed.Subscribe([&](Component*, const int&) { ++calls; });
    SceneObject& copy = app->Instantiate(original, nullptr);
    EXPECT_FALSE(copy.GetComponent<Linked>()->changed.HasListeners());
}

// An index appears in a path only where siblings share a name, and it counts those namesakes
// alone: Other gets none. Looking up a shared name without an index gives the first of them, and
// an index past the end or a missing step gives null.
TEST(PathTest, RepeatedNamesAreIndexedAndFound) {
    TestApp app;
    SceneObject& list = app->CreateObject("List");
    SceneObject& a = app->CreateObject("Item", &list);
    SceneObject& b = app->CreateObject("Item", &list);
    app->CreateObject("Other", &list);
    EXPECT_EQ(a.Path(), "List/Item[0]");
    EXPECT_EQ(b.Path(), "List/Item[1]");
    EXPECT_EQ(app->Find("List/Item[1]"), &b);
    EXPECT_EQ(app->Find("List/Item"), &a);
    EXPECT_EQ(app->Find("List/Other")->Path(), "List/Other");
    EXPECT_EQ(app->Find("List/Item[2]"), nullptr);
    EXPECT_EQ(app->Find("List/Nothing/Deeper"), nullptr);
    // Indices follow the current sibling order. Once b is moved to the front it answers to
    // Item[0], so a stored path can come to mean another object after reordering.
    b.SetSiblingIndex(0);
    EXPECT_EQ(app->Find("List/Item[0]"), &b);
}

}  // namespace
}  // namespace tw::testing
