/*
 * Simulates and draws a particle effect. Play only arms a new cycle; the work happens in Simulate,
 * which Update calls with the frame's time and which emits the burst, ages and moves the
 * particles, drops the dead and then emits at the steady rate. Draw turns each living particle
 * into one square. Stop ends emission alone, so Simulate goes on moving what is left.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"

namespace tw {

void ParticleSystem::Fields(FieldVisitor& f) {
    f("isPlaying", playing_);
    f.Computed("particleCount", particleCount());
    TW_FIELDS(f, loop, duration, sortingOrder);
    TW_FIELDS(f, playOnAwake, startLifetime, startSpeed, startSize, startColor, endAlpha, gravity, rateOverTime, burstCount, maxParticles, sprite, sortingLayerName, unscaledTime, seed);
    f.Hidden(particles_, random_, seeded_, burstDue_, cycleTime_, emitDebt_);
}

std::optional<SortKey> ParticleSystem::OwnSortKey() const {
    return SortKey{app().State<SortingLayers>().IndexOf(sortingLayerName), sortingOrder};
}

void ParticleSystem::OnEnable() {
    // An effect still playing when it is enabled again carries on with its cycle.
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    // The next Emit seeds again, so a fixed seed repeats the same directions after every Play.
    seeded_ = false;
    burstDue_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        random_.seed(seed ? seed : std::random_device{}());
        seeded_ = true;
    }
    const Vec3 origin = object().WorldPosition();
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    std::uniform_real_distribution<float> spread(0.5f, 1.0f);
    // Births beyond the limit are dropped, not postponed: with 195 alive and a maximum of 200, a
    // call for 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float a = angle(random_);
        const float speed = startSpeed * spread(random_);
        particles_.push_back({origin, {std::cos(a) * speed, std::sin(a) * speed, 0}, 0, startLifetime});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // The first burst waits for the first step, so settings made after Play still count.
    if (playing_ && burstDue_) {
        burstDue_ = false;
        Emit(burstCount);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped effect gets this far, so its particles still move and die.
    if (!playing_) return;
    cycleTime_ += dt;
    emitDebt_ += rateOverTime * dt;
    // Only whole particles are born and the fraction is carried over: at 10 per second, a step of
    // 0.25 s owes 2.5 and emits 2, the next owes 3.0 and emits 3.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration) {
        if (loop) {
            // Keeping the remainder stops cycles from drifting: 1.1 of a 1 s cycle continues at
            // 0.1.
            cycleTime_ -= duration;
            burstDue_ = true;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(unscaledTime ? app().clock().unscaledDeltaTime : app().clock().deltaTime));
}

void ParticleSystem::Draw(const DrawContext& context) {
    const float half = startSize / 2;
    for (const Particle& p : particles_) {
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        Color c = startColor;
        // With endAlpha 0.5, a particle halfway through its life has 1 - 0.5 * 0.5 = 0.75 of the
        // starting alpha.
        c.a *= 1.0f + (endAlpha - 1.0f) * life;
        DrawQuad quad;
        quad.corners = {context.projection.ToPixels(p.position + Vec3{-half, -half, 0}),
                        context.projection.ToPixels(p.position + Vec3{half, -half, 0}),
                        context.projection.ToPixels(p.position + Vec3{half, half, 0}),
                        context.projection.ToPixels(p.position + Vec3{-half, half, 0})};
        if (sprite && sprite->texture) {
            quad.texture = sprite->texture;
            quad.uvs = SpriteUvs(*sprite);
        }
        quad.tint = ToRgba8(c);
        context.AddQuad(std::move(quad));
    }
}

}  // namespace tw
