#pragma once
// "You got a new piece!" across the top of the screen for a moment after a piece, prop or
// background is bought or unlocked by an advert. It takes no taps, so it never stands in the
// way of the next one; after a rewarded video it shows once the video is closed.
#include "platform/core/runtime.h"

namespace tw {

class OutfitsHandler;

class NewPieceNotice : public ComponentOf<NewPieceNotice> {
public:
    static constexpr const char* kTypeName = "NewPieceNotice";
    static constexpr float kShowSeconds = 1.8f;
    static void RegisterOperations(OperationRegistry& r) { r.Add("Show", &NewPieceNotice::Show); }

    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void Show();

    Ref<OutfitsHandler> outfitsHandler;
    Ref<SceneObject> notice;
    float timeLeft = 0;
    bool waitingForAdvert = false;  // announced while a full-screen advert covers the screen

private:
    void ShowOnceUncovered();
};

}  // namespace tw
