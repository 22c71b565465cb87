#include "care/body_collisor.h"
#include "care/body_motion.h"
#include "care/bubbles.h"
#include "care/layout/care_parts.h"
#include "care/mouth_collisor.h"
#include "care/open_map.h"
#include "care/set_outfit_on_load.h"
#include "care/stroke_baby.h"
#include "care/tamago.h"
#include "gamefiles/scene_paths.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr float kAsideX = -250;  // where the baby stands while the wardrobe is open
constexpr float kMoveSeconds = 0.6f;

// "MoveBabyAside" slides the baby left, "ReturnBaby" back; "DoNothing" ends where it is.
AnimatorControllerPtr BabyController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Idle", 1, true, {}, {}});
    controller->states.push_back(
        {"MoveAside", kMoveSeconds, false, {{"", AnimatedProperty::PositionX, {{0, 0}, {kMoveSeconds, kAsideX}}}}, {}});
    controller->states.push_back(
        {"Aside", 1, true, {{"", AnimatedProperty::PositionX, {{0, kAsideX}, {1, kAsideX}}}}, {}});
    controller->states.push_back(
        {"Return", kMoveSeconds, false, {{"", AnimatedProperty::PositionX, {{0, kAsideX}, {kMoveSeconds, 0}}}}, {}});
    controller->transitions.push_back({"Idle", "MoveAside", "MoveBabyAside", 1});
    controller->transitions.push_back({"MoveAside", "Aside", "", 1});
    controller->transitions.push_back({"Aside", "Return", "ReturnBaby", 1});
    controller->transitions.push_back({"MoveAside", "Return", "ReturnBaby", 1});
    controller->transitions.push_back({"Return", "Idle", "", 1});
    return controller;
}

// A small picture that lies on the body: a bubble (rinsed and counted) or a dirt spot.
SceneObject& BodySpotTemplate(Application& app, const char* name, const char* picture, Vec2 size, bool bubble) {
    SceneObject& spot = app.CreateTemplate(name);
    spot.AddRect().sizeDelta = size;
    AddImage(spot, PackSprite(app, picture)).raycastTarget = false;
    auto& collider = spot.AddComponent<CircleCollider2D>();
    collider.isTrigger = true;
    collider.radius = size.x / 2;
    spot.AddComponent<Bubbles>().countsAsBubble = bubble;
    return spot;
}

}  // namespace

void BuildCareBaby(CareParts& parts) {
    Application& app = parts.canvas->app();
    SceneObject& body = UiRect(*parts.canvas, "BodyController", CareLayout::kBodyPosition, CareLayout::kBodySize);
    parts.body = &body;
    parts.openMap->babyBody = &body;
    body.AddComponent<DragBaby>();
    body.AddComponent<Animator>().controller = BabyController();

    // The pictures, back to front; each invisible until the renderer gives it one.
    SceneObject& pictures = UiStretch(body, "Parts");
    for (CareSlot slot : kCareDrawOrder) {
        SceneObject& part = UiStretch(pictures, CareSlotImageName(slot));
        Image& image = AddImage(part, nullptr, {1, 1, 1, 0});
        image.raycastTarget = false;
        parts.renderer->ImageOf(slot) = &image;
    }
    // The baby is tapped and dragged by its own shape, not the whole picture's rectangle, so
    // the stove and the fridge beside it stay within reach.
    SceneObject& hit = UiRect(pictures, "Hit", CareLayout::kBabyHitPosition, CareLayout::kBabyHitSize);
    AddImage(hit, nullptr, {1, 1, 1, 0});
    hit.SetAsFirstSibling();
    auto& breath = body.AddComponent<BreathAnim>();
    breath.body = &pictures;
    breath.breatheWhileIdle = true;
    breath.startValue = 1;
    breath.endValue = 0.985f;
    breath.lerpDuration = BreathAnim::kParts * 1.6f;  // each frame moves every part one step
    parts.breath = &breath;

    // The body the soap foams on; bubbles and dirt spots are its children.
    SceneObject& spawn = UiRect(body, ScenePaths::kBubbleSpawn, {0, -60}, {300, 520});
    parts.bubbleSpawn = &spawn;
    parts.openMap->bubbleSpawn = &spawn;  // leaving the bathroom washes its bubbles away
    spawn.AddComponent<BoxCollider2D>().isTrigger = true;
    auto& foam = spawn.AddComponent<BodyCollisor>();
    foam.bubbles = &BodySpotTemplate(app, "Bubbles", "Care/Bubble.png", {80, 80}, true);
    parts.foam = &foam;
    parts.bubble = foam.bubbles->GetComponent<Bubbles>();
    // The bath's end: a burst of sparkles over the clean baby.
    SceneObject& sparkle = UiRect(body, "CleanSparkle", {0, 60}, {10, 10});
    auto& stars = sparkle.AddComponent<ParticleSystem>();
    stars.playOnAwake = false;
    stars.burstCount = 30;
    stars.rateOverTime = 0;
    stars.startSpeed = 0.6f;
    stars.startSize = 0.06f;
    stars.startLifetime = 1.2f;
    stars.startColor = Color{1, 0.95f, 0.6f, 1};
    stars.sprite = PackSprite(app, "UI/Icons/Star.png");
    foam.sparkle = &sparkle;
    parts.tamago->bubbleSpawn = &spawn;
    parts.tamago->dirty = &BodySpotTemplate(app, "Dirt", "Care/Dirt.png", {70, 70}, false);
    parts.dirt = parts.tamago->dirty->GetComponent<Bubbles>();

    // The mouth takes dishes only while one is being dragged.
    SceneObject& mouth = UiRect(body, ScenePaths::kMouth, CareLayout::kMouthPosition, CareLayout::kMouthSize);
    parts.mouth = &mouth;
    auto& mouthBox = mouth.AddComponent<BoxCollider2D>();
    mouthBox.isTrigger = true;
    mouthBox.SetEnabled(false);
    auto& face = mouth.AddComponent<MouthCollisor>();
    face.setOutfitOnLoad = parts.renderer;
    parts.mouthCollisor = &face;
    parts.tamago->mouth = &face;

    auto& stroke = body.AddComponent<StrokeBaby>();
    stroke.tamago = parts.tamago;
    stroke.face = &face;
    stroke.hit = &hit;
    parts.stroke = &stroke;
}

}  // namespace tw
