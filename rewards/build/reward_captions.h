#pragma once
// The English words of the tasks window and the prize wheel, by their localisation keys, in
// one table so that binding them to the language files is one edit.
#include <string>
#include <string_view>

namespace tw {

// The caption for `key` ("youWon_Text"); empty for a key the table does not know.
std::string RewardCaption(std::string_view key);

}  // namespace tw
