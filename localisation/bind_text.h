#pragma once
// Binding a label to its text: one line in a builder.
//
//   BindText(MakeLabel(panel, "Title", "", ...), "buyWindow_TEXT");
//
// The label shows the chosen language's text now and follows every language change: through
// the slot of the scene's text screen that shows the key (`TextObjects`, `PlayScreenObjects`
// at "EventHandler" / "Translation") while that slot is free, otherwise through a
// `TranslatedText` of its own.
#include <string_view>

namespace tw {

class Text;

Text& BindText(Text& label, std::string_view key);

}  // namespace tw
