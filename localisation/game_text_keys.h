#pragma once
// Every text key of the language files, grouped by the screen that shows it. The text store
// has one field per key, in this order; each of the six files carries every key.
#include <optional>
#include <span>
#include <string_view>

namespace tw {

struct GameTextKeys {
    // The settings window and the studio's labels (`TextObjects`).
    static std::span<const std::string_view> TextObjects();
    // The start screen, the team screen and the news (`PlayScreenObjects`).
    static std::span<const std::string_view> PlayScreen();
    // The tutorial's title and its fifteen page texts (`TutorialWindow`).
    static std::span<const std::string_view> Tutorial();
    static std::span<const std::string_view> SpeechBalloon();
    static std::span<const std::string_view> NewPiece();
    static std::span<const std::string_view> DailyTasks();
    static std::span<const std::string_view> PrizeWheel();
    // Read by no group: shown by labels that name their key (`TranslatedText`), or by none.
    static std::span<const std::string_view> Others();

    // All of them, the groups in the order above.
    static std::span<const std::string_view> All();
    // The place of `key` in All(); nullopt for a key the files do not have.
    static std::optional<std::size_t> IndexOf(std::string_view key);
};

}  // namespace tw
