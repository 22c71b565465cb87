#pragma once
// Dresses both characters in their default pieces when the studio opens, with the default
// hair colour and brow colour already on, in front of the room's decoration.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Image;
class SetOutfit;

class DefaultLook : public ComponentOf<DefaultLook> {
public:
    static constexpr const char* kTypeName = "DefaultLook";

    void Awake() override;
    void Fields(FieldVisitor& f) override;
    Ref<SetOutfit> setOutfit;
    std::string hairColor;  // RRGGBB(AA); the reset's default
    std::string browColor;
    Ref<Image> decoration;     // the room behind the character
    int decorationNumber = 0;  // a scene background picture; 0: none
};

}  // namespace tw
