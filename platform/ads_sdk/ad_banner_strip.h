#pragma once
// The banner strip along the bottom of the screen while the simulated network shows a banner.
#include "platform/core/runtime.h"

namespace tw {

class AdBannerStrip : public ComponentOf<AdBannerStrip> {
public:
    static constexpr const char* kTypeName = "AdBannerStrip";
    static constexpr int kSortingOrder = 31000;
    static constexpr float kHeight = 150;  // reference units: a standard banner's 50 points
    void Fields(FieldVisitor& f) override { f.Computed("position", "bottom"); }
};

// A new strip as a scene root named `name`.
SceneObject& BuildAdBannerStrip(Application& app, const char* name);

}  // namespace tw
