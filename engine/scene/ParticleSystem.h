#pragma once
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A CPU particle emitter. Particles live in the emitter's node space and are drawn as textured
// quads (additive by default); they move on every scheduler tick and draw their randomness from
// engine::Random. Retains its texture. Each "Var" is a symmetric variance: value ± var.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    static constexpr float kSizeEqualToStart = -1;

    static ParticleSystem* create(int totalParticles);

    // Emission
    void startSystem();   // emits again from the start of its duration
    void stopSystem();    // no new particles; the living ones burn out
    void resetSystem();   // clears the living particles and starts again
    bool isActive() const { return m_active; }
    int getParticleCount() const { return int(m_particles.size()); }
    void setTotalParticles(int total);
    int getTotalParticles() const { return m_totalParticles; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setDuration(float seconds) { m_duration = seconds; }   // kDurationInfinity = until stopped
    float getDuration() const { return m_duration; }

    // Each new particle
    void setPosVar(Vec2 var) { m_posVar = var; }   // around the emitter's origin
    Vec2 getPosVar() const { return m_posVar; }
    void setLife(float seconds, float var = 0) { m_life = seconds, m_lifeVar = var; }
    void setSpeed(float speed, float var = 0) { m_speed = speed, m_speedVar = var; }
    void setAngle(float degrees, float var = 0) { m_angle = degrees, m_angleVar = var; }   // 90 = up
    void setGravity(Vec2 gravity) { m_gravity = gravity; }
    void setStartSize(float size, float var = 0) { m_startSize = size, m_startSizeVar = var; }
    void setEndSize(float size, float var = 0) { m_endSize = size, m_endSizeVar = var; }
    void setStartColor(Color4F color, Color4F var = {0, 0, 0, 0}) { m_startColor = color, m_startColorVar = var; }
    void setEndColor(Color4F color, Color4F var = {0, 0, 0, 0}) { m_endColor = color, m_endColorVar = var; }

    // Look
    void setTexture(Texture2D* texture) { m_texture = texture; }
    Texture2D* getTexture() const { return m_texture.get(); }
    void setBlendAdditive(bool additive) { m_additive = additive; }
    bool isBlendAdditive() const { return m_additive; }

    void update(float dt) override;
    void draw(RenderContext& context) override;

    // A white dot fading to transparent at its rim, shared by the stock presets.
    static Texture2D* softDotTexture();
    // A white four-pointed star with a hard edge, for the flat-looking presets.
    static Texture2D* starTexture();

protected:
    ParticleSystem();
    bool initWithTotalParticles(int totalParticles);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F deltaColor;   // per second
        float size;
        float deltaSize;   // per second
        float timeToLive;
    };
    void emitParticle();

    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    float m_duration = kDurationInfinity;
    bool m_active = true;

    Vec2 m_posVar;
    float m_life = 1, m_lifeVar = 0;
    float m_speed = 0, m_speedVar = 0;
    float m_angle = 90, m_angleVar = 0;
    Vec2 m_gravity;
    float m_startSize = 8, m_startSizeVar = 0;
    float m_endSize = kSizeEqualToStart, m_endSizeVar = 0;
    Color4F m_startColor, m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor, m_endColorVar{0, 0, 0, 0};

    Ptr<Texture2D> m_texture;
    bool m_additive = true;
    std::vector<Vertex> m_vertices;   // reused each draw
    std::vector<int> m_indices;
};

// The stock fire: warm orange particles rising from a wide base and fading to black, additive.
class ParticleFire : public ParticleSystem {
public:
    static ParticleFire* create();

protected:
    ParticleFire() = default;
};

// The stock sparkle: small hard-edged gold stars twinkling around a square of about 64 points, drawn
// with ordinary alpha so that they stay flat. Runs until stopped.
class ParticleSparkle : public ParticleSystem {
public:
    static ParticleSparkle* create();

protected:
    ParticleSparkle() = default;
};

}   // namespace engine
