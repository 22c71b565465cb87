#pragma once
// A label with the free spins, refreshed each time it shows.
#include "platform/core/runtime.h"

namespace tw {

class PlayerCharacter;
class Text;

class UpGachaRowsUI : public ComponentOf<UpGachaRowsUI> {
public:
    static constexpr const char* kTypeName = "UpGachaRowsUI";
    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

    Ref<Text> rowsAmmount;
    Ref<PlayerCharacter> playerCharacter;
};

}  // namespace tw
