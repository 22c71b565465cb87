#pragma once
// Every data member of a component is named in its field list: shown (`TW_FIELDS`, `f("name",
// member)`, a Computed entry or a condition that reads it) or marked `f.Hidden(member)`. C++
// cannot list a class's members, so this reads the sources: the class bodies of the game's
// components and their Fields functions, with comments and string contents blanked.
#include <string>
#include <vector>

namespace fieldcheck {

struct SourceFile {
    std::string path;  // as the problems name it
    std::string text;
};

// One line per member that its component's field list leaves out, "path:line: Class::member
// ...", in file order.
std::vector<std::string> UnlistedMembers(const std::vector<SourceFile>& files);

}  // namespace fieldcheck
