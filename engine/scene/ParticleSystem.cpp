/*
 * Simulates and draws point particles on the CPU. Each update() first emits new particles while
 * the system is active, then ages, moves and recolours the living ones, so a particle born in a
 * tick is also advanced in that tick. Particles keep per-second deltas worked out at birth, which
 * lets update() run without the emitter's settings, gravity excepted. draw() rebuilds one triangle
 * batch from the particle list. The presets configure the base class, and both generated textures
 * are built once and then fetched from the texture cache by key.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

// A zero variance returns early without drawing a random number, so the count of numbers used per
// particle depends on which variances are set.
float spread(float value, float var)
{
    return var == 0 ? value : value + var * Random::cosmetic().between(-1, 1);
}

float clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

// Clamps before scaling because a value outside 0..1 would not fit the byte. Rounds to nearest:
// 0.5 gives 127.5, which becomes 128.
unsigned char toByte(float value)
{
    return static_cast<unsigned char>(std::lround(clamp01(value) * 255));
}

}   // namespace

ParticleSystem::ParticleSystem()
{
    m_anchorPoint = {0.5f, 0.5f};
}

ParticleSystem* ParticleSystem::create(int totalParticles)
{
    auto* system = new ParticleSystem();
    system->initWithTotalParticles(totalParticles);
    return autoreleased(system);
}

// Installs the soft dot as the default texture, so a preset that wants another one must call
// setTexture() after this. Emission needs no startSystem() call, since the system begins active,
// but nothing appears until the emission rate is above zero.
bool ParticleSystem::initWithTotalParticles(int totalParticles)
{
    setTotalParticles(totalParticles);
    m_texture = softDotTexture();
    scheduleUpdate();
    return true;
}

// Negative totals count as 0. Lowering the limit drops particles from the end of the list at once;
// reserving the full amount keeps emission from reallocating during a tick.
void ParticleSystem::setTotalParticles(int total)
{
    m_totalParticles = std::max(0, total);
    if (int(m_particles.size()) > m_totalParticles) m_particles.resize(std::size_t(m_totalParticles));
    m_particles.reserve(std::size_t(m_totalParticles));
}

// Living particles are kept; only the clock and the emission remainder restart.
void ParticleSystem::startSystem()
{
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem()
{
    m_particles.clear();
    startSystem();
}

void ParticleSystem::emitParticle()
{
    Particle particle;
    particle.position = {spread(0, m_posVar.x), spread(0, m_posVar.y)};
    // Design space rotates clockwise, but an emission angle counts counter-clockwise from +x (90 = up).
    const float angle = degreesToRadians(spread(m_angle, m_angleVar));
    const float speed = spread(m_speed, m_speedVar);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // A lifetime of 0 is allowed here: update() removes such a particle in the same tick, before
    // it is ever drawn.
    particle.timeToLive = std::max(0.0f, spread(m_life, m_lifeVar));

    const Color4F start{clamp01(spread(m_startColor.r, m_startColorVar.r)), clamp01(spread(m_startColor.g, m_startColorVar.g)),
                        clamp01(spread(m_startColor.b, m_startColorVar.b)), clamp01(spread(m_startColor.a, m_startColorVar.a))};
    const Color4F end{clamp01(spread(m_endColor.r, m_endColorVar.r)), clamp01(spread(m_endColor.g, m_endColorVar.g)),
                      clamp01(spread(m_endColor.b, m_endColorVar.b)), clamp01(spread(m_endColor.a, m_endColorVar.a))};
    // Only the divisor is kept above zero, so that the deltas below stay finite; timeToLive itself
    // is unchanged.
    const float life = std::max(particle.timeToLive, 1e-4f);
    particle.color = start;
    // Linear change per second, reaching the end colour as life runs out: red from 0.78 to 0 over
    // 2.8 s gives about -0.279 per second.
    particle.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};

    const float startSize = std::max(0.0f, spread(m_startSize, m_startSizeVar));
    // The sentinel is compared before any variance is applied, so the end size copies this
    // particle's own randomised start size and the delta becomes 0.
    const float endSize = m_endSize == kSizeEqualToStart ? startSize : std::max(0.0f, spread(m_endSize, m_endSizeVar));
    particle.size = startSize;
    particle.deltaSize = (endSize - startSize) / life;
    m_particles.push_back(particle);
}

void ParticleSystem::update(float dt)
{
    if (m_active && m_emissionRate > 0) {
        const float rate = 1.0f / m_emissionRate;
        // Time is banked and paid out one interval per particle, which keeps the average rate
        // independent of the tick length. At 85.7 per second the interval is about 0.0117 s, so
        // ticks of 0.0167 s emit 1, 1, then 2 particles, carrying the remainder over each time.
        m_emitCounter += dt;
        while (int(m_particles.size()) < m_totalParticles && m_emitCounter > rate) {
            emitParticle();
            m_emitCounter -= rate;
        }
        // A full system does not bank emissions for later.
        if (int(m_particles.size()) >= m_totalParticles) m_emitCounter = std::min(m_emitCounter, rate);
        m_elapsed += dt;
        // Stopping ends emission only; the loop below still runs on this and later ticks, so the
        // living particles burn out.
        if (m_duration != kDurationInfinity && m_elapsed > m_duration) stopSystem();
    }

    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for additive particles: swap the last one in.
            p = m_particles.back();
            m_particles.pop_back();
            // The index stays put so that the particle just moved into this slot is aged in this
            // tick too. When the removed particle was the last one, p no longer refers to an
            // element, and the loop condition ends the pass.
            continue;
        }
        p.velocity += m_gravity * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        ++i;
    }
}

void ParticleSystem::draw(RenderContext& context)
{
    if (m_particles.empty() || !m_texture) return;
    m_vertices.clear();
    m_indices.clear();
    for (const Particle& p : m_particles) {
        const float half = p.size / 2;
        const Color4B color(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a));
        // Indices are relative to the whole batch: the second particle starts at vertex 4 and uses
        // 4, 5, 6, 4, 6, 7. The texture's v runs down while node y runs up, hence v = 1 on the
        // lower corners.
        const int base = int(m_vertices.size());
        m_vertices.push_back({{p.position.x - half, p.position.y - half}, {0, 1}, color});
        m_vertices.push_back({{p.position.x + half, p.position.y - half}, {1, 1}, color});
        m_vertices.push_back({{p.position.x + half, p.position.y + half}, {1, 0}, color});
        m_vertices.push_back({{p.position.x - half, p.position.y + half}, {0, 0}, color});
        for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
    }
    context.drawTriangles(m_texture.get(), m_vertices, m_indices, m_additive ? BlendMode::Additive : BlendMode::Alpha);
}

Texture2D* ParticleSystem::softDotTexture()
{
    static const char* const kKey = "engine:soft-dot";
    if (Texture2D* cached = TextureCache::shared().textureForKey(kKey)) return cached;
    constexpr int kSize = 32;
    Image image;
    image.width = image.height = kSize;
    image.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres mapped to -1..1, so column 0 lies at -0.96875. Corners are
            // more than 1 from the centre and clamp to alpha 0.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float falloff = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            uint8_t* pixel = &image.rgba[(y * kSize + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Squaring softens the rim. The four middle pixels have a falloff of about 0.956 and
            // so an alpha of 233.
            pixel[3] = toByte(falloff * falloff);
        }
    }
    return TextureCache::shared().addImage(kKey, image);
}

Texture2D* ParticleSystem::starTexture()
{
    static const char* const kKey = "engine:star";
    if (Texture2D* cached = TextureCache::shared().textureForKey(kKey)) return cached;
    constexpr int kSize = 32;
    constexpr int kSamples = 4;   // per side of a pixel: the edge is smoothed over one pixel only
    Image image;
    image.width = image.height = kSize;
    image.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = std::fabs((x + (sx + 0.5f) / kSamples) / kSize * 2 - 1);
                    const float dy = std::fabs((y + (sy + 0.5f) / kSamples) / kSize * 2 - 1);
                    // An astroid: four points on the axes, curved sides drawn in towards the centre.
                    if (std::sqrt(dx) + std::sqrt(dy) <= 0.98f) ++inside;
                }
            }
            uint8_t* pixel = &image.rgba[(y * kSize + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Alpha is the share of the 16 samples inside the shape: 8 of 16 gives 128.
            pixel[3] = toByte(float(inside) / (kSamples * kSamples));
        }
    }
    return TextureCache::shared().addImage(kKey, image);
}

ParticleFire* ParticleFire::create()
{
    auto* fire = new ParticleFire();
    fire->initWithTotalParticles(240);
    fire->setDuration(kDurationInfinity);
    fire->setGravity({0, 0});
    fire->setAngle(90, 12);
    fire->setSpeed(55, 20);
    fire->setPosVar({40, 18});
    fire->setLife(2.8f, 0.3f);
    fire->setStartSize(50, 12);
    fire->setEndSize(kSizeEqualToStart);
    // Capacity divided by mean life: births then balance deaths near the limit of 240, giving a
    // steady flame. Change the three numbers together.
    fire->setEmissionRate(240 / 2.8f);
    fire->setStartColor({0.78f, 0.27f, 0.1f, 1}, {0, 0, 0, 0});
    // With additive blending black adds nothing, so particles vanish by darkening even though
    // alpha stays 1.
    fire->setEndColor({0, 0, 0, 1}, {0, 0, 0, 0});
    fire->setBlendAdditive(true);
    return autoreleased(fire);
}

ParticleSparkle* ParticleSparkle::create()
{
    auto* sparkle = new ParticleSparkle();
    sparkle->initWithTotalParticles(24);
    sparkle->setTexture(starTexture());
    sparkle->setDuration(kDurationInfinity);
    sparkle->setGravity({0, 0});
    // A variance of 180 degrees covers the full circle, so the stars drift in every direction.
    sparkle->setAngle(90, 180);
    sparkle->setSpeed(14, 8);
    sparkle->setPosVar({28, 28});
    sparkle->setLife(0.9f, 0.3f);
    sparkle->setStartSize(16, 5);
    sparkle->setEndSize(3, 1);
    sparkle->setEmissionRate(24 / 0.9f);
    sparkle->setStartColor({1, 0.83f, 0.3f, 1}, {0, 0.1f, 0.2f, 0});
    // Alpha has to reach 0 here because ordinary blending would show a dark or pale star until the
    // moment it is removed.
    sparkle->setEndColor({1, 0.97f, 0.85f, 0}, {0, 0, 0, 0});
    sparkle->setBlendAdditive(false);
    return autoreleased(sparkle);
}

}   // namespace engine
