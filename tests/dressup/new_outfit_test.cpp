// The table of new pieces, as built into the game.
#include <gtest/gtest.h>

#include "dressup/new_outfit.h"
#include "dressup/new_outfit_table.h"
#include "support/temp_app.h"

namespace tw::test {
namespace {

// Each test gets a new fixture and so its own app. `marks` points to a component on one of that
// app's objects and must not be used after the app is gone.
class NewOutfitTest : public ::testing::Test {
protected:
    void SetUp() override {
        app->log().SetConsoleEnabled(false);
        // Added to a live object, the component is created at once.
        marks = &app->CreateObject("TamagoHandler").AddComponent<NewOutfit>();
    }
    testing::TestApp app;
    NewOutfit* marks = nullptr;
};

TEST_F(NewOutfitTest, HoldsTheWholeTable) {
    const NewOutfitTable& table = NewOutfitTableFor(*app);
    // The table is counted twice, as records and as the sum of the lists, so a record that reaches
    // no list would show up.
    EXPECT_EQ(table.records.size(), 183u);
    EXPECT_EQ(marks->lists.size(), 38u);
    std::size_t total = 0;
    for (const auto& [name, list] : marks->lists) total += list.size();
    EXPECT_EQ(total, 183u);
    // A category without new pieces has no list at all, hence null and not an empty list. The
    // pet's lists carry the prefix "Baby".
    EXPECT_EQ(marks->List("Eyebrows"), nullptr);
    EXPECT_EQ(marks->List("Coat")->size(), 41u);
    EXPECT_EQ(marks->List("BabyCoat")->size(), 18u);
}

TEST_F(NewOutfitTest, AnswersByNumberCategoryAndKind) {
    struct Case {
        int id;
        const char* type;
        bool pet;
        bool isNew;
    };
    // Most coat rows sit on the edges of the ranges. The doll's run from 101 to 141, which makes
    // the 41 counted above; the pet's are 42 to 44 and 82 to 96, 3 + 15 = 18. The pet is asked for
    // by the flag, so the list's own name "BabyCoat" is not accepted as a category, and neither is
    // "coat" in lower case.
    const Case cases[] = {
        {101, "Coat", false, true},    {100, "Coat", false, false},      {101, "Coat", true, false},
        {141, "Coat", false, true},    {142, "Coat", false, false},      {42, "Coat", true, true},
        {44, "Coat", true, true},      {45, "Coat", true, false},        {81, "Coat", true, false},
        {82, "Coat", true, true},      {96, "Coat", true, true},         {66, "Hair", false, true},
        {63, "Hair", true, true},      {76, "Pants", false, true},       {76, "Pants", true, false},
        {1, "Eyebrows", false, false}, {20, "Background", false, false}, {3, "Frames", false, false},
        {3, "Food", false, false},     {101, "BabyCoat", false, false},  {101, "coat", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marks->CheckIfIsNew(c.id, c.type, c.pet), c.isNew) << c.type << " " << c.id << (c.pet ? " pet" : "");
    EXPECT_FALSE(NewOutfit::GetFromLists(101, nullptr));
}

TEST(NewOutfitTable, RejectsMalformedTables) {
    for (const char* text :
         {"", "[]", R"({"lists": []})", R"({"lists": {"Cape": [[1, 2]]}})", R"({"lists": {"Coat": [[5, 2]]}})",
          R"({"lists": {"Coat": [3]}})", R"({"lists": {"BabyEyebrows": [[1, 1]]}})"}) {
        std::string error;
        EXPECT_FALSE(NewOutfitTable::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Both ends of a range count: [1, 2] gives two records and [7, 7] one, three in all. The error
    // pointer may be null.
    const auto table = NewOutfitTable::Parse(R"({"lists": {"BabyHair": [[1, 2], [7, 7]]}})", nullptr);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->records.size(), 3u);
}

}  // namespace
}  // namespace tw::test
