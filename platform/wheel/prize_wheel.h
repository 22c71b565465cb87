#pragma once
// The prize wheel: segments with an icon, a label, a coin amount and a chance weight, drawn
// around the wheel's centre. Spin() (ignored while it turns) calls the start callback, picks
// a segment by weight, turns the wheel over `spinDuration` seconds so that segment ends
// under the pointer at the top, then calls the end callback with it.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class PrizeWheel : public ComponentOf<PrizeWheel> {
public:
    static constexpr const char* kTypeName = "PrizeWheel";

    struct Segment {
        SpritePtr icon;
        std::string label;
        int amount = 0;
        float chance = 1;
    };

    std::vector<Segment> segments;
    int spinDuration = 4;          // whole seconds
    int fullTurns = 5;             // extra turns before it settles
    float radius = 300;            // reference units: where icons and labels sit
    float iconRadius = 0.62f;      // of `radius`: the icons' distance from the centre
    float labelRadius = 0.32f;     // of `radius`: the labels' distance from the centre
    Ref<SceneObject> wheelCircle;  // the part that turns (built when first active, if unset)
    // A copy gets its own random numbers and no callbacks.
    Fresh<std::function<void()>> onSpinStart;
    Fresh<std::function<void(const Segment&)>> onSpinEnd;

    static void RegisterOperations(OperationRegistry& r) { r.Add("Spin", &PrizeWheel::Spin); }
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;
    void Spin();
    bool isSpinning() const { return spinning_; }
    int lastIndex() const { return chosen_; }
    // Deterministic turns for tests and the driver.
    void Seed(unsigned seed) { random_.seed(seed); }
    // The weighted choice with the zero-weight rule, without turning.
    int ChooseSegment();

private:
    void BuildSegments();
    float SegmentAngle() const;

    static std::mt19937 SeededByDevice() { return std::mt19937(std::random_device{}()); }

    Fresh<std::mt19937, &SeededByDevice> random_;
    Fresh<bool> spinning_;
    Fresh<int, -1> chosen_;
    Fresh<double> elapsed_;
    Fresh<float> startAngle_;
    Fresh<float> endAngle_;
};

}  // namespace tw
