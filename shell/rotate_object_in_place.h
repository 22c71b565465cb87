#pragma once
// Spins its object about the flagged local axes while enabled (sparkles, the loading star).
#include "platform/core/runtime.h"

namespace tw {

class RotateObjectInPlace : public ComponentOf<RotateObjectInPlace> {
public:
    static constexpr const char* kTypeName = "RotateObjectInPlace";
    static constexpr double kStepSeconds = 0.03;

    void OnEnable() override { StartTask(Spin()); }
    void Fields(FieldVisitor& f) override;

    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    float speed = 0;  // degrees per second

private:
    Task Spin();
};

}  // namespace tw
