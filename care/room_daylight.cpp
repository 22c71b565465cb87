/*
 * Shows or hides a window picture by the local hour, checked every frame.
 */
#include "care/room_daylight.h"

#include <chrono>

#include "platform/core/application.h"

namespace tw {

void RoomDaylight::Fields(FieldVisitor& f) {
    TW_FIELDS(f, window, showsAtNight);
    f.Computed("isNight", [&] { return IsNight(app()); });
}

bool RoomDaylight::IsNight(Application& app) {
    const LocalTime now = app.localClock().Now();
    // Whole hours since midnight: 18:59 gives 18, still day; 19:00 gives 19 and 6:59 gives 6, both
    // night.
    const auto hour = std::chrono::floor<std::chrono::hours>(now - std::chrono::floor<std::chrono::days>(now)).count();
    return hour < kMorning || hour >= kEvening;
}

void RoomDaylight::Update() {
    const bool on = IsNight(app()) == showsAtNight;
    if (window && window->activeSelf() != on) window->SetActive(on);
}

}  // namespace tw
