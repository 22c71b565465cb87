// The field list check against small made-up components.
#include <gtest/gtest.h>

#include "field_check.h"

namespace {

// The two texts are checked together as a pair of files, and the expected lines must match
// exactly, path and line number included.
struct Case {
    const char* what;
    const char* header;
    const char* source;    // the component's .cpp
    const char* expected;  // the problems, one a line; empty: passes
};

// The header always goes in as `a/coins.h`, which is why that path appears in the expected text
// whatever class a case declares. Each problem gets a newline, so expected strings end in one too,
// and no problems give an empty string.
std::string Check(const Case& c) {
    const auto problems = fieldcheck::UnlistedMembers({{"a/coins.h", c.header}, {"a/coins.cpp", c.source}});
    std::string said;
    for (const auto& p : problems) said += p + "\n";
    return said;
}

constexpr const char* kCoinsHeader = R"(#pragma once
class Coins : public ComponentOf<Coins> {
public:
    static constexpr const char* kTypeName = "Coins";
    void Fields(FieldVisitor& f) override;
    void Add(int n) { amount += n; }
    int amount = 0, bonus{2};
    Ref<Text> label;
private:
    std::vector<std::pair<int, int>> history_;
};
)";

const Case kCases[] = {
    {"every member shown", kCoinsHeader,
     "void Coins::Fields(FieldVisitor& f) { TW_FIELDS(f, amount, bonus, label); f.Hidden(history_); }", ""},
    {"a member left out", kCoinsHeader, "void Coins::Fields(FieldVisitor& f) { TW_FIELDS(f, amount, label); f.Hidden(history_); }",
     "a/coins.h:7: Coins::bonus is neither shown nor hidden in its field list\n"},
    {"a name in a string or a comment is no mention", kCoinsHeader,
     "void Coins::Fields(FieldVisitor& f) {\n  TW_FIELDS(f, amount, bonus); // label\n  f.Computed(\"history_\", 1);\n}",
     "a/coins.h:8: Coins::label is neither shown nor hidden in its field list\n"
     "a/coins.h:10: Coins::history_ is neither shown nor hidden in its field list\n"},
    {"written out, computed and behind a condition", kCoinsHeader,
     "void Coins::Fields(FieldVisitor& f) { f(\"total\", amount); f.Computed(\"n\", [&] { return history_.size(); });\n"
     "  if (bonus) f(\"label\", label); }",
     ""},
    {"no field list at all", kCoinsHeader, "",
     "a/coins.h:7: Coins::amount is neither shown nor hidden in its field list\n"
     "a/coins.h:7: Coins::bonus is neither shown nor hidden in its field list\n"
     "a/coins.h:8: Coins::label is neither shown nor hidden in its field list\n"
     "a/coins.h:10: Coins::history_ is neither shown nor hidden in its field list\n"},
    {"a field list written in the class",
     "class Tag : public ComponentOf<Tag> {\n  void Fields(FieldVisitor& f) override { TW_FIELDS(f, name); }\n"
     "  std::string name = \"a;b{\";\n  std::function<void(int)> onTap;\n};",
     "", "a/coins.h:4: Tag::onTap is neither shown nor hidden in its field list\n"},
    {"functions, types, statics and constructors are no members",
     "class Clock : public ComponentOf<Clock> {\npublic:\n  static int made;\n  using Seconds = double;\n"
     "  struct Alarm { int at = 0; };\n  enum class Mode { A, B };\n  Clock() = default;\n"
     "  explicit Clock(int at) : at_(at) {}\n  std::array<Alarm*, 3> Alarms() const;\n"
     "  bool operator==(const Clock&) const = default;\n  template <class T> T As() const { return T{}; }\n"
     "  void Fields(FieldVisitor& f) override;\n private:\n  int at_ = 0;\n};",
     "void Clock::Fields(FieldVisitor& f) { f.Hidden(at_); }", ""},
    {"a class that is no component is not checked", "struct Point { float x, y; };\nclass Lifetime { int n_; };", "",
     ""},
    {"an abstract base that overrides Fields is checked",
     "class Shape : public Drawable, public Owner {\n  void Fields(FieldVisitor& f) override;\n  float width = 1;\n};",
     "void Shape::Fields(FieldVisitor&) {}",
     "a/coins.h:3: Shape::width is neither shown nor hidden in its field list\n"},
    {"members named by a table of member pointers beside the field list",
     "class Wardrobe : public ComponentOf<Wardrobe> {\n  void Fields(FieldVisitor& f) override;\n"
     "  List Hair, BabyHair, Shoes, BabyShoes;\n};\n"
     "#define PART(Owner, part) { #part, &Owner::part, &Owner::Baby##part }\n"
     "#define PARTS(Owner) std::array{PART(Owner, Hair), PART(Owner, Shoes)}\n",
     "constexpr auto kParts = PARTS(Wardrobe);\nvoid Wardrobe::Fields(FieldVisitor& f) { for (auto& p : kParts) "
     "f(p.name, this->*p.member); }",
     ""},
    {"a table that leaves one out",
     "class Shelf : public ComponentOf<Shelf> {\n  void Fields(FieldVisitor& f) override;\n  List Food, Drinks;\n};",
     "constexpr std::array kLists{&Shelf::Food};\nvoid Shelf::Fields(FieldVisitor& f) { for (auto m : kLists) "
     "f(\"x\", this->*m); }",
     "a/coins.h:3: Shelf::Drinks is neither shown nor hidden in its field list\n"},
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run shows all failing cases, each
// labelled by its `what`. The left side is a std::string, so the comparison is by content, not by
// pointer.
TEST(FieldCheck, Cases) {
    for (const Case& c : kCases) EXPECT_EQ(Check(c), c.expected) << c.what;
}

}  // namespace
