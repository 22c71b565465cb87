#pragma once
// The status bar: the four needs as bars, the baby's name and its birdlets.
#include "platform/core/runtime.h"

namespace tw {

class Slider;
class Text;

class TamagoManager : public ComponentOf<TamagoManager> {
public:
    static constexpr const char* kTypeName = "TamagoManager";
    void Update() override;
    void Fields(FieldVisitor& f) override;

    Ref<Text> moneyText, nameText;
    Ref<Slider> happy, hunger, hygiene, energy;
    Ref<SceneObject> tamago;
};

}  // namespace tw
