#pragma once
// A particle effect: particles born at the object (a burst at the start of each cycle, from
// its first step, and a steady rate),
// flying out in random directions, falling with gravity, fading over their life. They live
// in world space, so moving the emitter leaves them behind. Drawn with their own sorting
// order, above the interface by default (a burst of hearts over a button).
#include <random>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace tw {

class ParticleSystem : public ComponentOf<ParticleSystem>, public Drawable {
public:
    static constexpr const char* kTypeName = "ParticleSystem";

    float duration = 1;  // seconds of emission per cycle
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1;  // seconds
    float startSpeed = 0.5f;  // world units per second
    float startSize = 0.08f;  // world units
    Color startColor = Color::White();
    float endAlpha = 0;       // alpha at the end of a particle's life, as a fraction
    float gravity = 0;        // world units per second², downwards
    float rateOverTime = 10;  // particles per second while emitting
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 200;
    SpritePtr sprite;  // null: small squares
    std::string sortingLayerName = "Default";
    int sortingOrder = 100;
    bool unscaledTime = false;
    unsigned seed = 0;  // 0: a fresh random seed per effect

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("Play", &ParticleSystem::Play);
        r.Add("Stop", &ParticleSystem::Stop);
        r.Add("Clear", &ParticleSystem::Clear);
    }
    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;
    void Draw(const DrawContext& context) override;
    std::optional<SortKey> OwnSortKey() const override;

    void Play();
    // Emission ends; living particles finish their lives.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void Simulate(float seconds);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    void Emit(int count);

    // A copy starts with no particles, not playing, and seeds itself again.
    Fresh<std::vector<Particle>> particles_;
    Fresh<std::mt19937> random_;
    Fresh<bool> playing_;
    Fresh<bool> seeded_;
    Fresh<bool> burstDue_;
    Fresh<float> cycleTime_;
    Fresh<float> emitDebt_;
};

}  // namespace tw
