#pragma once
// The dress-up mode's bottom menu: it sits inside the safe area and moves with the editor
// state (dressing, saving a character, composing a scene).
#include "platform/core/runtime.h"

namespace tw {

class BottomMenuHandler;

struct BottomMenuHandlerShared {
    Ref<BottomMenuHandler> Instance;  // the first one created
};

class BottomMenuHandler : public ComponentOf<BottomMenuHandler> {
public:
    static constexpr const char* kTypeName = "BottomMenuHandler";

    static void RegisterOperations(OperationRegistry& r);
    static BottomMenuHandler* Instance(Application& app) { return app.State<BottomMenuHandlerShared>().Instance.get(); }

    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;
    // false: the dressing place; true: the place of the current state.
    void ChangeBottomMenuPosition(bool value);
    // true: (x, y); false: the dressing place.
    void ChangeBottomMenuPosition(bool value, float x, float y);

    Ref<SceneObject> bottomMenu;
    Vec2 saveCharaterPosition{-420, 915};
    Vec2 dressingPosition{0, -800};
    Vec2 saveScenePosition{0, -900};

private:
    void MoveTo(Vec2 position);
    void FitToSafeArea();
    Vec2 PositionOfCurrentState() const;
};

}  // namespace tw
