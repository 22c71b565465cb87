#pragma once
// An orthographic camera. It shows `orthographicSize` world units above and below its
// position; with a target texture it draws there instead of the screen.
#include "platform/core/runtime.h"
#include "platform/render/projection.h"
#include "platform/render/render_texture.h"

namespace tw {

class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";

    float orthographicSize = 1.0f;
    Color backgroundColor{0.99f, 0.93f, 0.96f, 1.0f};
    int depth = 0;                   // cameras draw in rising depth
    RenderTexturePtr targetTexture;  // null: the screen

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The projection onto a target of the given size, or onto the screen / target texture.
    Projection ProjectionFor(int width, int height) const;
    Projection CurrentProjection() const;
    // Screen pixels (origin lower-left) and a depth in front of the camera, to world space.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The camera that draws the screen: the enabled one with the lowest depth, preferring
    // one without a target texture. Null when the scene has none.
    static Camera* Main(Application& app);
    // The projection of the main camera onto the screen, or of the default view when the
    // scene has no camera (centred on the origin, half-height 1).
    static Projection ScreenProjection(Application& app);
};

}  // namespace tw
