#include "care/room_daylight.h"

#include <chrono>

#include "platform/core/application.h"
#include "platform/ui/image.h"

namespace tw {

void RoomDaylight::Fields(FieldVisitor& f) {
    f("showsAtNight", showsAtNight);
    f.Computed("isNight", [&] { return IsNight(app()); });
}

bool RoomDaylight::IsNight(Application& app) {
    const LocalTime now = app.localClock().Now();
    const auto hour = std::chrono::floor<std::chrono::hours>(now - std::chrono::floor<std::chrono::days>(now)).count();
    return hour < kMorning || hour >= kEvening;
}

void RoomDaylight::Update() {
    if (Image* image = GetComponent<Image>()) image->color.a = IsNight(app()) == showsAtNight ? 1.0f : 0.0f;
}

}  // namespace tw
