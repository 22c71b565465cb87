#pragma once
// A top-bar button that moves up beside its neighbour when the save-character mode or the
// scene editor puts the coins, the wheel and the other buttons between them away, so the
// bar keeps no holes.
#include "platform/core/runtime.h"

namespace tw {

class ModePlacement : public ComponentOf<ModePlacement> {
public:
    static constexpr const char* kTypeName = "ModePlacement";
    void Start() override;
    void Fields(FieldVisitor& f) override;

    float dressingX = 0;  // anchored x on the dressing screen
    float modesX = 0;     // anchored x in the other modes

private:
    void Follow();
};

}  // namespace tw
