/*
 * Finds data members of component classes that their Fields function does not mention, working on
 * tokens rather than a real parse. Each source text is blanked without changing its length, cut
 * into tokens, and scanned for class bodies and for Fields definitions outside a class. Both finds
 * meet under the bare class name, so a header and its source may come in either order, and the
 * comparison waits until the last file is read. Macros are gathered beforehand from the raw texts,
 * because blanking removes the directives. Offsets found in blanked text are turned into line
 * numbers on the original.
 */
#include "field_check.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace fieldcheck {
namespace {

// The cast matters: std::isalnum is undefined for a negative char, which a byte of UTF-8 text can
// be.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

// Comments, preprocessor lines and the insides of string and character literals become
// spaces; newlines stay, so an offset keeps its line.
std::string Blank(const std::string& s) {
    std::string out = s;
    const std::size_t n = s.size();
    auto blank = [&](std::size_t from, std::size_t to) {
        // `to` can exceed n when an unclosed literal ends in a backslash, hence the second bound.
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    // Stays true over leading spaces, so an indented directive is still recognized.
    bool lineStart = true;
    std::size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {  // to the line's end, over continuations
            // `end` starts on the `#`, so `s[end - 1]` is read only once a character precedes it.
            // The scan stops on the newline and leaves it to the main loop, which sets lineStart
            // again.
            std::size_t end = i;
            while (end < n && !(s[end] == '\n' && s[end - 1] != '\\')) ++end;
            blank(i, end);
            i = end;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            const std::size_t end = s.find('\n', i);
            blank(i, end == std::string::npos ? n : end);
            i = end == std::string::npos ? n : end;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"' && (i == 0 || !IsIdentifierChar(s[i - 1]))) {
            // The text between the quote and the parenthesis is the delimiter: in `R"x(a)"b)x"`
            // the close is `)x"`, so the inner `)"` does not end the literal.
            const std::size_t open = s.find('(', i + 2);
            if (open == std::string::npos) return out;
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = s.find(close, open);
            const std::size_t stop = end == std::string::npos ? n : end + close.size();
            blank(i + 1, stop - 1);
            i = stop;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // The quotes themselves stay. An escape is stepped over as two characters, so `"a\"b"`
            // ends at its third quote, and a newline ends an unclosed literal. A `'` after a hex
            // digit never gets here, since it separates digits, as in `1'000`.
            std::size_t k = i + 1;
            while (k < n && s[k] != c && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// `text` views the string given to Tokens, which must outlive the token. Tokens are never empty,
// so reading `text[0]` is valid; one that starts with a digit is a number, not an identifier.
struct Token {
    std::string_view text;
    std::size_t offset;
    bool identifier() const { return IsIdentifierStart(text[0]); }
};

// Only `::` and `->` become two-character tokens. A qualified name thus holds no single `:` that
// could pass for a bit width or base list, and the arrow's `>` closes no template list, while `>>`
// comes out as two tokens that close two lists.
std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (IsIdentifierChar(c)) {
            std::size_t end = i;
            while (end < text.size() && IsIdentifierChar(text[end])) ++end;
            tokens.push_back({std::string_view(text).substr(i, end - i), i});
            i = end;
        } else if ((c == ':' || c == '-') && i + 1 < text.size() && text[i + 1] == (c == ':' ? ':' : '>')) {
            tokens.push_back({std::string_view(text).substr(i, 2), i});
            i += 2;
        } else {
            tokens.push_back({std::string_view(text).substr(i, 1), i});
            ++i;
        }
    }
    return tokens;
}

// The index of the bracket closing the one at `open`, or the end.
std::size_t Closing(const std::vector<Token>& t, std::size_t open) {
    // Only brackets of the opener's own kind are counted; the others are passed over unchecked.
    const char opener = t[open].text[0];
    const char closer = opener == '{' ? '}' : opener == '(' ? ')' : ']';
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i].text[0] == opener && t[i].text.size() == 1) ++depth;
        if (t[i].text[0] == closer && t[i].text.size() == 1 && --depth == 0) return i;
    }
    return t.size();
}

bool Is(const Token& token, std::string_view text) { return token.text == text; }

// A declaration that declares a function: a parenthesis outside template arguments before any
// initializer, or an operator.
bool DeclaresFunction(const std::vector<Token>& statement) {
    int angle = 0;
    for (const Token& token : statement) {
        // Tested first, because in `operator==(` the `=` would otherwise be taken for an
        // initializer. Angle depth keeps `std::function<void(int)> onTap` a data member: its
        // parenthesis lies at depth 1.
        if (Is(token, "operator")) return true;
        if (Is(token, "<")) ++angle;
        if (Is(token, ">") && angle > 0) --angle;
        if (angle == 0 && (Is(token, "=") || Is(token, "{"))) return false;
        if (angle == 0 && Is(token, "(")) return true;
    }
    return false;
}

// Requires the parameter type as well, so a call such as `Fields(f)` does not match.
bool IsFieldsDeclaration(const std::vector<Token>& t, std::size_t i) {
    return i + 2 < t.size() && Is(t[i], "Fields") && Is(t[i + 1], "(") && Is(t[i + 2], "FieldVisitor");
}

struct Member {
    std::string name;
    std::size_t offset;
};

// The names a data member declaration declares: `float a = 1, b{2};` declares a and b.
std::vector<Member> DeclaredNames(const std::vector<Token>& statement) {
    // Only the statement's first word is looked up. A nested type arrives as `struct Alarm`, its
    // body already skipped by ReadBody, and would otherwise declare a member called Alarm.
    static const std::set<std::string_view> kNotMembers = {
        "static", "using", "typedef", "friend", "template", "static_assert", "enum", "struct",
        "class",  "union", "explicit", "virtual", "inline", "constexpr", "~",      "namespace"};
    std::vector<Member> names;
    if (statement.empty() || kNotMembers.count(statement.front().text) || DeclaresFunction(statement)) return names;
    int angle = 0, nesting = 0;
    bool initializer = false;
    // The latest identifier seen outside brackets and before an initializer; type words are
    // overwritten by the name that follows them. In `float a = 1, b{2}`, `a` replaces `float` and
    // is stored at the comma, then `b` is stored after the loop.
    const Token* last = nullptr;
    auto finish = [&] {
        if (last) names.push_back({std::string(last->text), last->offset});
        last = nullptr;
        initializer = false;
    };
    for (const Token& token : statement) {
        const char c = token.text[0];
        if (c == '(' || c == '{' || c == '[') ++nesting;
        if (c == ')' || c == '}' || c == ']') --nesting;
        // A closing bracket has already brought nesting back to 0, so it needs its own test to be
        // skipped with the contents it ends.
        if (nesting > 0 || (c == '}' || c == ']' || c == ')')) {
            if (c == '{' && nesting == 1) initializer = true;
            continue;
        }
        // After an initializer starts, `<` may mean less-than, so `bool a = x < 3, b;` still
        // splits at its comma.
        if (!initializer) {
            if (c == '<') ++angle;
            if (c == '>' && angle > 0) --angle;
        }
        if (angle > 0) continue;
        if (c == ',' && token.text.size() == 1) {
            finish();
        } else if (Is(token, "=") || Is(token, ":")) {
            initializer = true;  // a default value or a bit width
        } else if (!initializer && token.identifier() && !Is(token, "const") && !Is(token, "mutable")) {
            last = &token;
        }
    }
    finish();
    return names;
}

// A function-like macro, for following member tables that a macro writes
// (`TW_CLOTHING_MEMBER(Owner, Hair)` naming `&Owner::Hair`).
struct Macro {
    std::vector<std::string> parameters;
    std::string body;
};
using Macros = std::map<std::string, Macro>;

// A later definition of the same name replaces an earlier one, in the order the files are given.
void ReadMacros(const std::string& text, Macros& macros) {
    std::size_t at = 0;
    while ((at = text.find("#define", at)) != std::string::npos) {
        std::size_t end = at;
        while (end < text.size() && !(text[end] == '\n' && text[end - 1] != '\\')) ++end;
        std::string line = text.substr(at + 7, end - at - 7);
        at = end;
        // Dropping the backslashes joins continued lines; the newlines left in the body count as
        // plain space for Tokens.
        std::erase(line, '\\');
        std::size_t i = line.find_first_not_of(" \t");
        // For an empty directive `i` is npos, the largest value, so the loop below reads nothing
        // and the next test skips the line.
        std::size_t nameEnd = i;
        while (nameEnd < line.size() && IsIdentifierChar(line[nameEnd])) ++nameEnd;
        if (i == std::string::npos || nameEnd >= line.size() || line[nameEnd] != '(') continue;
        const std::size_t close = line.find(')', nameEnd);
        if (close == std::string::npos) continue;
        Macro macro;
        std::string parameter;
        // Runs up to and including the `)`, which pushes the last parameter just as a comma pushes
        // the ones before it.
        for (std::size_t k = nameEnd + 1; k <= close; ++k) {
            if (IsIdentifierChar(line[k])) parameter += line[k];
            else if (!parameter.empty()) macro.parameters.push_back(std::exchange(parameter, {}));
        }
        macro.body = line.substr(close + 1);
        macros[line.substr(i, nameEnd - i)] = std::move(macro);
    }
}

std::vector<Token> Tokens(const std::string& text);

// `Owner::member` names after `&` in `text`, following macros a few levels deep.
void AddMemberPointers(const std::string& text, const std::string& owner, const Macros& macros,
                       std::set<std::string>& names, int depth = 0) {
    const std::vector<Token> t = Tokens(text);
    for (std::size_t i = 0; i + 3 < t.size(); ++i)
        if (Is(t[i], "&") && t[i + 1].text == owner && Is(t[i + 2], "::") && t[i + 3].identifier())
            names.emplace(t[i + 3].text);
    // Ends the recursion for macros that lead back to themselves. Depths 0 to 4 expand; text at
    // depth 5 is only searched for direct pointers.
    if (depth > 4) return;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const auto macro = t[i].identifier() ? macros.find(std::string(t[i].text)) : macros.end();
        if (macro == macros.end() || !Is(t[i + 1], "(")) continue;
        const std::size_t close = Closing(t, i + 1);
        if (close >= t.size()) continue;
        // Starts with one empty argument, and a comma at nesting 0 opens the next. Angle brackets
        // nest too, so `f<a, b>` stays one argument.
        std::vector<std::string> arguments(1);
        int nesting = 0;
        for (std::size_t k = i + 2; k < close; ++k) {
            const char c = t[k].text[0];
            if (c == '(' || c == '{' || c == '[' || c == '<') ++nesting;
            if (c == ')' || c == '}' || c == ']' || c == '>') --nesting;
            if (c == ',' && nesting == 0) arguments.emplace_back();
            else arguments.back() += std::string(t[k].text) + " ";
        }
        // The body with its parameters replaced; `a ## b` joined.
        std::string expanded;
        const std::string& body = macro->second.body;
        for (std::size_t k = 0; k < body.size();) {
            if (IsIdentifierStart(body[k])) {
                std::size_t end = k;
                while (end < body.size() && IsIdentifierChar(body[end])) ++end;
                const std::string word = body.substr(k, end - k);
                // Parameters match arguments by position; a parameter with no argument keeps its
                // own name. With `part` as Hair, `&Owner::Baby##part` gives `BabyHair`: spaces
                // around `##` are dropped, and those ending an argument too, so both halves touch.
                const auto& ps = macro->second.parameters;
                const auto p = std::find(ps.begin(), ps.end(), word);
                std::string value = p == ps.end() || static_cast<std::size_t>(p - ps.begin()) >= arguments.size()
                                        ? word
                                        : arguments[static_cast<std::size_t>(p - ps.begin())];
                while (!value.empty() && value.back() == ' ') value.pop_back();
                expanded += value;
                k = end;
            } else if (body.compare(k, 2, "##") == 0) {
                while (!expanded.empty() && expanded.back() == ' ') expanded.pop_back();
                k += 2;
                while (k < body.size() && body[k] == ' ') ++k;
            } else if (body[k] == '#') {
                ++k;  // a stringized argument names nothing
                while (k < body.size() && body[k] == ' ') ++k;
                while (k < body.size() && IsIdentifierChar(body[k])) ++k;
            } else {
                expanded += body[k++];
            }
        }
        AddMemberPointers(expanded, owner, macros, names, depth + 1);
    }
}

// `text` points into the caller's files, so these objects must not outlive them. Member offsets
// index this original text because Blank keeps positions.
struct ComponentClass {
    std::string name;
    std::string path;
    const std::string* text;  // for line numbers
    std::vector<Member> members;
};

std::size_t LineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// Any mention counts, whatever its role: a condition that reads a member lists it just as
// TW_FIELDS or Hidden does.
void AddIdentifiers(const std::vector<Token>& t, std::size_t from, std::size_t to, std::set<std::string>& names) {
    for (std::size_t i = from; i < to && i < t.size(); ++i)
        if (t[i].identifier()) names.emplace(t[i].text);
}

// Reads the class body between the braces at `open` and `close`: its data members, and the
// identifiers of a Fields written inside it.
void ReadBody(const std::vector<Token>& t, std::size_t open, std::size_t close, std::vector<Member>& members,
              std::set<std::string>& fieldsNames, bool& declaresFieldsOverride) {
    // Tokens gathered since the last declaration ended. `fields` is true from a Fields declaration
    // up to its `;` or the end of its body, so an `override` on another function is not credited
    // to it.
    std::vector<Token> statement;
    bool fields = false;
    for (std::size_t i = open + 1; i < close; ++i) {
        const Token& token = t[i];
        // Left in the statement, the label would spoil the next member: in `public: int x;` the
        // colon would start an initializer and the name found would be `public`.
        if (statement.empty() && (Is(token, "public") || Is(token, "private") || Is(token, "protected")) &&
            i + 1 < close && Is(t[i + 1], ":")) {
            ++i;
            continue;
        }
        if (IsFieldsDeclaration(t, i)) fields = true;
        if (fields && Is(token, "override")) declaresFieldsOverride = true;
        if (Is(token, ";")) {
            for (Member& m : DeclaredNames(statement)) members.push_back(std::move(m));
            statement.clear();
            fields = false;
            continue;
        }
        if (Is(token, "{")) {
            const bool isType = !statement.empty() && (Is(statement.front(), "struct") || Is(statement.front(), "class") ||
                                                       Is(statement.front(), "union") || Is(statement.front(), "enum"));
            if (statement.empty() || isType || DeclaresFunction(statement)) {
                const std::size_t end = Closing(t, i);
                if (fields) AddIdentifiers(t, i, end, fieldsNames);
                i = end;
                if (!isType) {  // a function's body ends its declaration; a type's `;` follows
                    statement.clear();
                    fields = false;
                }
                continue;
            }
            // The initializer joins the statement whole, so a `;` in a lambda inside it does not
            // end the declaration. Closing may return the token count, hence the bound by `close`.
            const std::size_t end = Closing(t, i);  // a brace initializer
            for (std::size_t k = i; k <= end && k < close; ++k) statement.push_back(t[k]);
            i = end;
            continue;
        }
        statement.push_back(token);
    }
}

// Sees only the bases written on the class itself; a class deriving through another base is
// recognized by its Fields override instead.
bool NamesComponentBase(const std::vector<Token>& t, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (Is(t[i], "ComponentOf") || Is(t[i], "Component")) return true;
    return false;
}

}  // namespace

std::vector<std::string> UnlistedMembers(const std::vector<SourceFile>& files) {
    std::vector<std::string> blanked;
    blanked.reserve(files.size());
    for (const SourceFile& file : files) blanked.push_back(Blank(file.text));

    Macros macros;
    for (const SourceFile& file : files) ReadMacros(file.text, macros);

    std::vector<ComponentClass> components;
    std::map<std::string, std::set<std::string>> fieldsNames;  // by class
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::vector<Token> t = Tokens(blanked[f]);
        // The index does not jump over a class body once read, so nested classes are visited in
        // their turn.
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            // `void Name::Fields(FieldVisitor& f) { ... }`
            if (i >= 2 && IsFieldsDeclaration(t, i) && Is(t[i - 1], "::") && t[i - 2].identifier()) {
                std::size_t k = i;
                while (k < t.size() && !Is(t[k], "{") && !Is(t[k], ";")) ++k;
                const std::string owner(t[i - 2].text);
                if (k < t.size() && Is(t[k], "{")) AddIdentifiers(t, k, Closing(t, k), fieldsNames[owner]);
                // A table of member pointers beside the field list names the members it lists.
                AddMemberPointers(blanked[f], owner, macros, fieldsNames[owner]);
                continue;
            }
            if (!(Is(t[i], "class") || Is(t[i], "struct")) || !t[i + 1].identifier()) continue;
            if (i > 0 && (Is(t[i - 1], "enum") || Is(t[i - 1], "friend"))) continue;
            // The first of these tokens decides: only `{` opens a body. In `template <class T> T
            // As() const {` the walk from `class T` stops at `(`. A `colon` of 0 means no base
            // list, as k is at least 2.
            std::size_t k = i + 2, colon = 0;
            while (k < t.size() && !Is(t[k], "{") && !Is(t[k], ";") && !Is(t[k], "(") && !Is(t[k], "=") &&
                   !Is(t[k], ")")) {
                if (Is(t[k], ":") && !colon) colon = k;
                ++k;
            }
            if (k >= t.size() || !Is(t[k], "{")) continue;
            const std::size_t close = Closing(t, k);
            ComponentClass component{std::string(t[i + 1].text), files[f].path, &files[f].text, {}};
            bool fieldsOverride = false;
            std::set<std::string> inlineFields;
            ReadBody(t, k, close, component.members, inlineFields, fieldsOverride);
            // Must come before the push below, which moves the component and its name away.
            fieldsNames[component.name].insert(inlineFields.begin(), inlineFields.end());
            if ((colon && NamesComponentBase(t, colon, k)) || fieldsOverride) components.push_back(std::move(component));
        }
    }

    std::vector<std::string> problems;
    for (const ComponentClass& component : components) {
        // A class without any field list gets an empty set here, so each of its members is
        // reported.
        const std::set<std::string>& listed = fieldsNames[component.name];
        for (const Member& member : component.members)
            if (!listed.count(member.name))
                problems.push_back(component.path + ":" + std::to_string(LineOf(*component.text, member.offset)) +
                                   ": " + component.name + "::" + member.name +
                                   " is neither shown nor hidden in its field list");
    }
    return problems;
}

}  // namespace fieldcheck
