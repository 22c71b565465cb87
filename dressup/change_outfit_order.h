#pragma once
// The layer buttons: bring the coat, or the outfit, in front of the other layers and back.
#include "platform/core/runtime.h"

namespace tw {

class Canvas;
class SetOutfit;

class ChangeOutfitOrder : public ComponentOf<ChangeOutfitOrder> {
public:
    static constexpr const char* kTypeName = "ChangeOutfitOrder";
    static constexpr int kFrontOrder = 8;
    static constexpr int kNormalOrder = 6;

    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("ChangerOrder", &ChangeOutfitOrder::ChangerOrder);
    }
    void Fields(FieldVisitor& f) override;
    // 1: the coat, 2: the outfit; anything else does nothing.
    void ChangerOrder(int id);
    static void Order(Canvas* canvas, int order);

    Ref<SetOutfit> setOutfit;
    bool coatFront = false;
    bool outfitFront = false;
};

}  // namespace tw
