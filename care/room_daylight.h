#pragma once
// A room's window follows the device's clock: `window`, the picture of the other light laid
// over the backdrop's window, shows by day (`showsAtNight` false) or by night only.
#include "platform/core/runtime.h"

namespace tw {

class RoomDaylight : public ComponentOf<RoomDaylight> {
public:
    static constexpr const char* kTypeName = "RoomDaylight";
    static constexpr int kMorning = 7, kEvening = 19;  // day is from 7:00 to 18:59
    void Fields(FieldVisitor& f) override;
    void OnEnable() override { Update(); }
    void Update() override;

    // Whether the device's clock says it is night now.
    static bool IsNight(Application& app);

    Ref<SceneObject> window;
    bool showsAtNight = true;
};

}  // namespace tw
