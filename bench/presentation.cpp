// Presentation benchmarks: a full headless software frame of a busy screen, the same frame
// when nothing changed (the frame cache), and routing one pointer event through a large
// interface.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/scene_walk.h"
#include "platform/services/presentation_setup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace tw {
namespace {

struct BenchApp {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "twinkle-bench-presentation";
    std::unique_ptr<Application> app;
    SceneObject* canvas = nullptr;

    BenchApp() {
        AppOptions options;
        options.paths.persistentData = folder / "data";
        options.paths.config = folder / "config";
        options.headless = true;
        app = std::make_unique<Application>(options);
        InstallPresentation(*app);
        FindRenderSystem(*app)->SetDrawEveryFrame(true);
        SceneObject& camera = app->CreateObject("Camera");
        camera.transform.localPosition = {0, 0, -10};
        camera.AddComponent<Camera>();
        canvas = &app->CreateObject("Canvas");
        canvas->AddRect();
        canvas->AddComponent<Canvas>();
    }
    ~BenchApp() {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A layer of a dressed character: the canvas's size, mostly transparent, with a soft shape.
SpritePtr Layer(int index) {
    PixelImage p(540, 960, {0, 0, 0, 0});
    std::mt19937 random(index);
    const int cx = 100 + static_cast<int>(random() % 340), cy = 150 + static_cast<int>(random() % 660);
    const int r = 120 + static_cast<int>(random() % 120);
    const Rgba8 colour{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                       static_cast<std::uint8_t>(random()), 255};
    for (int y = std::max(0, cy - r); y < std::min(960, cy + r); ++y)
        for (int x = std::max(0, cx - r); x < std::min(540, cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) p.Set(x, y, colour);
    return MakeSprite("layer" + std::to_string(index), std::move(p));
}

struct BusyScreen : BenchApp {
    std::vector<Text*> labels;
    Image* moving = nullptr;

    BusyScreen() {
        for (int i = 0; i < 40; ++i) {
            SceneObject& o = CreateUiObject(*canvas, "Layer" + std::to_string(i), RectPlacement::Stretch());
            auto& image = o.AddComponent<Image>();
            image.sprite = Layer(i);
            if (i == 20) moving = &image;
        }
        for (int i = 0; i < 100; ++i) {
            const Vec2 at{-400.0f + 200.0f * static_cast<float>(i % 5), 900.0f - 90.0f * static_cast<float>(i / 5)};
            SceneObject& o = CreateUiObject(*canvas, "Label" + std::to_string(i), RectPlacement::At(at, {190, 80}));
            auto& text = o.AddComponent<Text>();
            text.text = "Item " + std::to_string(i) + " ★";
            text.fontSize = 34;
            text.alignment = TextAnchor::MiddleCenter;
            labels.push_back(&text);
        }
        app->Step();
    }
};

// Every frame new: all labels change text and a layer moves.
void BM_HeadlessFrameAllNew(benchmark::State& state) {
    BusyScreen screen;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (Text* t : screen.labels) t->text = "Item " + std::to_string(frame);
        screen.moving->object().rect()->anchoredPosition.x = static_cast<float>(frame % 2);
        screen.app->Step();
    }
}
BENCHMARK(BM_HeadlessFrameAllNew)->Unit(benchmark::kMillisecond);

// One layer moves: the picture is drawn again, the labels come from their cache.
void BM_HeadlessFrameOneLayerMoves(benchmark::State& state) {
    BusyScreen screen;
    int frame = 0;
    for (auto _ : state) {
        screen.moving->object().rect()->anchoredPosition.x = static_cast<float>(++frame % 2);
        screen.app->Step();
    }
}
BENCHMARK(BM_HeadlessFrameOneLayerMoves)->Unit(benchmark::kMillisecond);

// Nothing changes: the frame is recognised and not drawn again.
void BM_HeadlessFrameUnchanged(benchmark::State& state) {
    BusyScreen screen;
    RenderSystem& render = *FindRenderSystem(*screen.app);
    const long long before = render.drawnFrames();
    for (auto _ : state) screen.app->Step();
    state.counters["drawn"] = static_cast<double>(render.drawnFrames() - before);
}
BENCHMARK(BM_HeadlessFrameUnchanged)->Unit(benchmark::kMillisecond);

// 2,000 interface objects: 40 panels of 50 buttons' worth of images.
struct BigInterface : BenchApp {
    BigInterface() {
        for (int p = 0; p < 40; ++p) {
            SceneObject& panel =
                CreateUiObject(*canvas, "Panel" + std::to_string(p),
                               RectPlacement::At({0, 900.0f - 45.0f * static_cast<float>(p)}, {1000, 40}));
            for (int i = 0; i < 49; ++i) {
                SceneObject& o =
                    CreateUiObject(panel, "Item" + std::to_string(i),
                                   RectPlacement::At({-490.0f + 20.0f * static_cast<float>(i), 0}, {18, 36}));
                o.AddComponent<Image>();
            }
            panel.AddComponent<Image>();
        }
        app->Step();
    }
};

void RoutePress(benchmark::State& state, Vec2 at) {
    BigInterface ui;
    EventSystem& events = ui.app->State<EventSystem>();
    InputEvent down, up;
    down.type = InputEvent::Type::PointerDown;
    down.position = at;
    up = down;
    up.type = InputEvent::Type::PointerUp;
    for (auto _ : state) {
        events.Process(*ui.app, down);
        state.PauseTiming();
        events.Process(*ui.app, up);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(ui.app->ObjectCount());
}

// A press on the first item drawn, over its panel: two targets under the point to order.
void BM_RoutePointerDownDeepest(benchmark::State& state) { RoutePress(state, {270 - 245, 480 + 450}); }
// A press where nothing is: all 2,000 targets are placed and missed, then the colliders.
void BM_RoutePointerDownOnNothing(benchmark::State& state) { RoutePress(state, {270, 10}); }
BENCHMARK(BM_RoutePointerDownDeepest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutePointerDownOnNothing)->Unit(benchmark::kMicrosecond);

// The walk alone (what drawing a frame of these objects starts with).
void BM_SceneWalk2000(benchmark::State& state) {
    BigInterface ui;
    const Projection projection = Camera::ScreenProjection(*ui.app);
    for (auto _ : state) benchmark::DoNotOptimize(WalkScene(*ui.app, projection).size());
}
BENCHMARK(BM_SceneWalk2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
