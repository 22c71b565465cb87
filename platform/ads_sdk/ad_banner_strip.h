#pragma once
// The banner strip at the bottom of the screen while the simulated network shows a banner.
// TODO(presentation): draw the strip once platform/ui has an Image widget.
#include "platform/core/runtime.h"

namespace tw {

class AdBannerStrip : public ComponentOf<AdBannerStrip> {
public:
    static constexpr const char* kTypeName = "AdBannerStrip";
    void Inspect(Json& state) const override { state["position"] = "bottom"; }
};

}  // namespace tw
