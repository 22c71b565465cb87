#pragma once
// A canvas holds interface elements and gives them their drawing order. A root canvas in
// camera space covers the camera's view: 1920 reference units high (1080 across on a 9:16
// screen; wider or narrower screens add or lose width), centred on the camera, y up.
#include <string>

#include "platform/core/runtime.h"
#include "platform/render/drawable.h"

namespace tw {

class Camera;

class Canvas : public ComponentOf<Canvas>, public SortingScope {
public:
    static constexpr const char* kTypeName = "Canvas";
    static constexpr float kReferenceHeight = 1920;
    static constexpr float kReferenceWidth = 1080;

    enum class RenderMode { CameraSpace, WorldSpace };
    RenderMode renderMode = RenderMode::CameraSpace;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;  // a nested canvas with its own order
    float planeDistance = 10;      // in front of the camera

    static void RegisterOperations(OperationRegistry& r) { r.Add("SetSortingOrder", &Canvas::SetSortingOrder); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;
    void SetSortingOrder(int order) { sortingOrder = order; }

    bool isRootCanvas() const;
    bool OverridesSorting() const override { return overrideSorting || isRootCanvas(); }
    SortKey ScopeSortKey() const override;
    // Places a root camera-space canvas over the main camera's view of the screen.
    void FitToScreen();
};

// Fits every root canvas of the scene (the interface system calls this each frame).
void FitCanvases(Application& app);

}  // namespace tw
