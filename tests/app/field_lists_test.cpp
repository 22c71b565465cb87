// Every component type's field list against its references. A Ref that a component's Fields
// leaves out is not remapped, and a clone of the component then points at the original.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/application_setup.h"
#include "platform/core/component_types.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// The references a component's field list names; a list field contributes one new entry.
struct RefFields : FieldVisitor {
    struct Entry {
        std::string name;
        RefSlot slot;
    };
    std::vector<Entry> refs;
    void RefField(std::string_view name, RefSlot ref, bool shown) override {
        refs.push_back({shown ? std::string(name) : "(hidden)", ref});
    }
    void RefList(std::string_view name, RefListSlot list, bool shown) override {
        const std::string base = shown ? std::string(name) : "(hidden list)";
        if (list.size() == 0) list.Append();
        for (std::size_t i = 0; i < list.size(); ++i)
            refs.push_back({base + "[" + std::to_string(i) + "]", list.at(i)});
    }
};

RefFields RefsOf(Component& component) {
    RefFields fields;
    component.Fields(fields);
    return fields;
}

template <class Visit>
void ForEachObject(const SceneObject& object, const Visit& visit) {
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) ForEachObject(*object.child(i), visit);
}

// Originals to copies, by walking both trees side by side.
void MapCopies(const SceneObject& original, const SceneObject& copy,
               std::unordered_map<const Lifetime*, const Lifetime*>& copies) {
    copies[&original] = &copy;
    for (std::size_t i = 0; i < original.components().size(); ++i)
        copies[original.components()[i].get()] = copy.components()[i].get();
    for (int i = 0; i < original.childCount(); ++i) MapCopies(*original.child(i), *copy.child(i), copies);
}

struct FieldListsTest : ::testing::Test {
    TestApp app;
    FieldListsTest() { SetUpApplication(*app); }

    // Every type the game's scenes use, registered as each scene is built.
    std::vector<const ComponentType*> AllTypes() {
        for (const std::string& name : app->scenes().Names()) {
            app->LoadScene(name);
            app->Step();
        }
        return app->State<ComponentTypes>().all();
    }

    // One object per type under `parent`, each with a fresh component of its type.
    std::vector<Component*> MakeZoo(SceneObject& parent, const std::vector<const ComponentType*>& types) {
        std::vector<Component*> zoo;
        for (const ComponentType* type : types)
            if (type->make)
                zoo.push_back(&app->CreateObject(std::string(type->name), &parent).AddComponent(type->make()));
        return zoo;
    }
};

// Points `slot` at `place`, at a new component of its type there, or at the first zoo member
// it takes (a reference to a base such as Graphic).
const Lifetime* PointAt(const RefSlot& slot, SceneObject& place, const std::vector<Component*>& zoo) {
    if (slot.Assign(place)) return &place;
    if (auto made = slot.MakeTarget()) {
        Component& target = place.app().CreateObject("Target", &place).AddComponent(std::move(made));
        if (slot.Assign(target)) return &target;
    }
    for (Component* candidate : zoo)
        if (slot.Assign(*candidate)) return candidate;
    return nullptr;
}

TEST_F(FieldListsTest, EveryReferenceOfEveryTypeLandsOnTheCopyOrStaysOutside) {
    const auto types = AllTypes();
    ASSERT_GT(types.size(), 60u) << "the scenes should register the game's component types";
    SceneObject& copies = app->CreateTemplate("Copies");
    SceneObject& outside = app->CreateTemplate("Outside");
    const auto outsideZoo = MakeZoo(outside, types);

    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "targets inside the copied subtree" : "targets outside it");
        SceneObject& root = app->CreateTemplate("Root");
        SceneObject& zooPlace = app->CreateObject("Zoo", &root);
        const auto zoo = MakeZoo(zooPlace, types);
        SceneObject& holders = app->CreateObject("Holders", &root);
        const auto components = MakeZoo(holders, types);
        std::vector<std::vector<const Lifetime*>> targets;
        for (Component* component : components) {
            auto& aimed = targets.emplace_back();
            for (const auto& ref : RefsOf(*component).refs) {
                aimed.push_back(inside ? PointAt(ref.slot, zooPlace, zoo) : PointAt(ref.slot, outside, outsideZoo));
                EXPECT_NE(aimed.back(), nullptr) << component->TypeName() << "." << ref.name << ": no type to point at";
            }
        }

        SceneObject& copy = app->Instantiate(root, &copies);
        std::unordered_map<const Lifetime*, const Lifetime*> copyOf;
        MapCopies(root, copy, copyOf);
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* copied = const_cast<Component*>(static_cast<const Component*>(copyOf.at(components[i])));
            const auto refs = RefsOf(*copied).refs;
            ASSERT_EQ(refs.size(), targets[i].size()) << components[i]->TypeName();
            for (std::size_t r = 0; r < refs.size(); ++r) {
                if (!targets[i][r]) continue;
                const Lifetime* expected = inside ? copyOf.at(targets[i][r]) : targets[i][r];
                EXPECT_EQ(refs[r].slot.target(), expected)
                    << components[i]->TypeName() << "." << refs[r].name
                    << (inside ? " still points at the original" : " moved off its outside target");
            }
        }
    }
}

// Catches a Ref missing from a field list: every object of every scene is cloned, and no
// copied component may still hold the address of an original from the copied subtree.
TEST_F(FieldListsTest, NoCopyOfAnyObjectInTheScenesKeepsAPointerIntoTheOriginal) {
    for (const std::string& scene : app->scenes().Names()) {
        SCOPED_TRACE(scene);
        app->LoadScene(scene);
        app->StepFrames(3);
        SceneObject& copies = app->CreateTemplate("Copies");
        std::vector<const SceneObject*> objects;
        for (SceneObject* root : app->Roots())
            ForEachObject(*root, [&](const SceneObject& o) { objects.push_back(&o); });
        for (const SceneObject* original : objects) {
            std::unordered_map<std::uintptr_t, std::string> originals;  // address: what lives there
            ForEachObject(*original, [&](const SceneObject& o) {
                originals[reinterpret_cast<std::uintptr_t>(&o)] = o.Path();
                for (const auto& c : o.components()) {
                    const std::string what = std::string(c->TypeName()) + " on " + o.Path();
                    originals[reinterpret_cast<std::uintptr_t>(c.get())] = what;
                    originals[reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(c.get()))] = what;
                }
            });
            std::unordered_map<const Lifetime*, const Lifetime*> copyOf;
            MapCopies(*original, app->Instantiate(*original, &copies), copyOf);
            ForEachObject(*original, [&](const SceneObject& o) {
                for (const auto& c : o.components()) {
                    const auto* copied = static_cast<const Component*>(copyOf.at(c.get()));
                    // A pointer the copy shares with its original at the same place was copied and
                    // not remapped (stale bytes in padding differ between the two).
                    const auto* mine = static_cast<const unsigned char*>(dynamic_cast<const void*>(copied));
                    const auto* theirs = static_cast<const unsigned char*>(dynamic_cast<const void*>(c.get()));
                    for (std::size_t at = 0; at + sizeof(std::uintptr_t) <= c->Type().size; at += alignof(void*)) {
                        std::uintptr_t word, originalWord;
                        std::memcpy(&word, mine + at, sizeof word);
                        std::memcpy(&originalWord, theirs + at, sizeof originalWord);
                        const auto hit = originals.find(word);
                        if (word != originalWord || hit == originals.end()) continue;
                        ADD_FAILURE() << c->TypeName() << " on " << o.Path() << " copied still points at the original "
                                      << hit->second << " (byte " << at << "): a Ref missing from its Fields?";
                    }
                }
            });
        }
    }
}

}  // namespace
}  // namespace tw::testing
