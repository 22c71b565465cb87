#include "platform/ui/canvas.h"

#include <optional>

#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/component_registry.h"
#include "platform/render/screen.h"
#include "platform/render/sorting_layers.h"

namespace tw {

void Canvas::Awake() { FitToScreen(); }
void Canvas::OnEnable() {
    app().State<ComponentRegistry<Canvas>>().Add(this);
    FitToScreen();
}
void Canvas::OnDisable() { app().State<ComponentRegistry<Canvas>>().Remove(this); }

void Canvas::Fields(FieldVisitor& f) {
    TW_FIELDS(f, sortingOrder, sortingLayerName, overrideSorting);
    f.Computed("renderMode", renderMode == RenderMode::WorldSpace ? "WorldSpace" : "CameraSpace");
    TW_FIELDS(f, planeDistance);
}

bool Canvas::isRootCanvas() const {
    // A disabled canvas further up does not count, so a canvas nested in it acts as a root.
    for (const SceneObject* o = object().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

SortKey Canvas::ScopeSortKey() const { return {app().State<SortingLayers>().IndexOf(sortingLayerName), sortingOrder}; }

void Canvas::FitToScreen() {
    if (renderMode != RenderMode::CameraSpace || !isRootCanvas()) return;
    SceneObject& self = object();
    RectTransform& rect = self.rect() ? *self.rect() : self.AddRect();
    const Screen& screen = app().State<Screen>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    // An aspect of 0.5625 gives 1080 by 1920.
    rect.sizeDelta = {kReferenceHeight * screen.aspect(), kReferenceHeight};
    rect.anchoredPosition = {0, 0};
    // Used when there is no main camera; with the default planeDistance of 10 the canvas lands at
    // z 0.
    float halfHeight = 1.0f;
    Vec3 centre{0, 0, -10};
    Vec3 euler{0, 0, 0};
    if (Camera* camera = Camera::Main(app())) {
        halfHeight = camera->orthographicSize;
        centre = camera->object().WorldPosition();
        euler = camera->object().transform.localEulerAngles;
    }
    // With an orthographicSize of 5, 10 world units spread over 1920 reference units give about
    // 0.0052.
    const float scale = 2.0f * halfHeight / kReferenceHeight;
    if (self.parent()) {
        // Under a world object: keep it simple and place it in the parent's space.
        self.SetWorldPosition({centre.x, centre.y, centre.z + planeDistance});
    } else {
        self.transform.localPosition = {centre.x, centre.y, centre.z + planeDistance};
    }
    self.transform.localEulerAngles = euler;
    self.transform.localScale = {scale, scale, scale};
}

namespace {

// What placing a root canvas over the screen depends on.
struct CanvasView {
    int width = 0, height = 0;
    float halfHeight = 0;
    Vec3 centre, euler;
    friend bool operator==(const CanvasView&, const CanvasView&) = default;
};

// The view the root canvases were last fitted to.
struct FittedCanvasView {
    std::optional<CanvasView> view;
};

CanvasView CurrentView(Application& app) {
    const Screen& screen = app.State<Screen>();
    CanvasView view{screen.width, screen.height, 1.0f, {0, 0, -10}, {0, 0, 0}};
    if (Camera* camera = Camera::Main(app)) {
        view.halfHeight = camera->orthographicSize;
        view.centre = camera->object().WorldPosition();
        view.euler = camera->object().transform.localEulerAngles;
    }
    return view;
}

}  // namespace

void FitCanvases(Application& app) {
    // A canvas is fitted as it switches on; the root ones again only when the screen or the
    // camera changes. The switched-on canvases are kept as they come and go: no search.
    FittedCanvasView& fitted = app.State<FittedCanvasView>();
    const CanvasView now = CurrentView(app);
    if (fitted.view == now) return;
    fitted.view = now;
    for (Canvas* canvas : app.State<ComponentRegistry<Canvas>>().Live())
        if (canvas->renderMode == Canvas::RenderMode::CameraSpace && canvas->isRootCanvas()) canvas->FitToScreen();
}

}  // namespace tw
