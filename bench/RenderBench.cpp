// Drawing and ticking costs of the engine on the offscreen software renderer.
//
//   PlainSprites        N unturned, untinted sprites of one picture drawn through the scene graph
//                       (Director + SDL backend), each frame against the same pictures drawn by a
//                       hand-written SDL loop (one SDL_RenderCopyF each): "x raw SDL" is the ratio
//   RotatedSprites      N rotated, tinted sprites the same way, against one SDL_RenderGeometry call
//                       per sprite ("x raw SDL") and one call for all ("x raw SDL batched")
//   TickAnimatedNodes   N nodes each running a repeating action and an interval timer, one 1/60 s tick
//   EngineRemovals      N nodes with actions and timers, all removed with clean-up in one tick
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 480;
constexpr int kPictureSize = 32;

// A round, shaded 32 x 32 picture so the renderer really blends texels.
engine::Image makePicture()
{
    engine::Image image;
    image.width = image.height = kPictureSize;
    image.rgba.resize(kPictureSize * kPictureSize * 4);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const float dx = x - 15.5f, dy = y - 15.5f;
            const bool inside = dx * dx + dy * dy < 16 * 16;
            uint8_t* p = &image.rgba[(y * kPictureSize + x) * 4];
            p[0] = uint8_t(128 + 4 * x);
            p[1] = uint8_t(128 + 4 * y);
            p[2] = 200;
            p[3] = inside ? 255 : 0;
        }
    }
    return image;
}

// Where each sprite sits, how it is turned and tinted: the same for the engine and raw runs.
struct Placement {
    float x, y, rotation;
    SDL_Color tint;
};

std::vector<Placement> placements(int count)
{
    engine::Random random(7);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({random.between(16, kCanvasWidth - 16),
                       random.between(16, kCanvasHeight - 16),
                       random.between(0, 360),
                       {uint8_t(random.below(256)), uint8_t(random.below(256)), uint8_t(random.below(256)), 255}});
    }
    return out;
}

// The raw runs place and turn each quad themselves, as a hand-written SDL loop would.
struct RawCanvas {
    RawCanvas()
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        const engine::Image picture = makePicture();
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPictureSize, kPictureSize);
        SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), kPictureSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~RawCanvas()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void clear() const
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    void quad(const Placement& p, SDL_Vertex* out) const
    {
        const float radians = p.rotation * 3.14159265f / 180;
        const float c = std::cos(radians), s = std::sin(radians), h = kPictureSize / 2.0f;
        const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            // Clockwise on screen in a y-down canvas.
            out[k].position = {p.x + c * corners[k][0] - s * corners[k][1], p.y + s * corners[k][0] + c * corners[k][1]};
            out[k].color = p.tint;
            out[k].tex_coord = {uv[k][0], uv[k][1]};
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

// The engine's sprites for `placements`, on the running scene.
std::vector<engine::Sprite*> engineSprites(const std::vector<Placement>& placements, bool turnedAndTinted)
{
    engine::Director* director = engine::Director::shared();
    director->setRenderBackend(engine::createSdlOffscreenBackend());
    engine::Texture2D* texture = engine::TextureCache::shared().addImage("bench:picture", makePicture());
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (const Placement& p : placements) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(p.x, kCanvasHeight - p.y);
        if (turnedAndTinted) {
            sprite->setRotation(p.rotation);
            sprite->setColor(engine::Color3B(p.tint.r, p.tint.g, p.tint.b));
        }
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);
    director->tick(1.0f / 60);
    return sprites;
}

void finishEngineRun()
{
    engine::Director::reset();
    engine::AutoreleasePool::shared().drain();
}

void reportRatio(benchmark::State& state, const char* name, double engineSeconds, double rawSeconds)
{
    if (rawSeconds > 0) state.counters[name] = engineSeconds / rawSeconds;
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<Placement> raw = placements(count);
    std::vector<engine::Sprite*> sprites = engineSprites(raw, false);
    RawCanvas canvas;
    double engineTime = 0, rawTime = 0;
    float shift = 0;
    for (auto _ : state) {
        // Every picture moves each frame, as walkers and bullets do.
        shift = shift > 0 ? -0.5f : 0.5f;
        const double engineFrame = secondsOf([&] {
            for (engine::Sprite* sprite : sprites) sprite->setPositionX(sprite->getPositionX() + shift);
            engine::Director::shared()->drawScene();
        });
        rawTime += secondsOf([&] {
            canvas.clear();
            const float h = kPictureSize / 2.0f;
            for (Placement& p : raw) {
                p.x += shift;
                const SDL_FRect to{p.x - h, p.y - h, float(kPictureSize), float(kPictureSize)};
                SDL_RenderCopyF(canvas.renderer, canvas.texture, nullptr, &to);
            }
            SDL_RenderPresent(canvas.renderer);
        });
        engineTime += engineFrame;
        state.SetIterationTime(engineFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
    reportRatio(state, "x raw SDL", engineTime, rawTime);
    finishEngineRun();
}

void BM_RotatedSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<Placement> raw = placements(count);
    std::vector<engine::Sprite*> sprites = engineSprites(raw, true);
    RawCanvas canvas;
    const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    std::vector<SDL_Vertex> vertices(raw.size() * 4);
    std::vector<int> indices;
    for (int i = 0; i < count; ++i)
        for (int k : quadIndices) indices.push_back(i * 4 + k);
    double engineTime = 0, perSpriteTime = 0, batchedTime = 0;
    for (auto _ : state) {
        const double engineFrame = secondsOf([&] {
            for (engine::Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 1);
            engine::Director::shared()->drawScene();
        });
        perSpriteTime += secondsOf([&] {
            canvas.clear();
            for (Placement& p : raw) {
                p.rotation += 1;
                canvas.quad(p, vertices.data());
                SDL_RenderGeometry(canvas.renderer, canvas.texture, vertices.data(), 4, quadIndices, 6);
            }
            SDL_RenderPresent(canvas.renderer);
        });
        batchedTime += secondsOf([&] {
            canvas.clear();
            for (std::size_t i = 0; i < raw.size(); ++i) canvas.quad(raw[i], &vertices[i * 4]);
            SDL_RenderGeometry(canvas.renderer, canvas.texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
            SDL_RenderPresent(canvas.renderer);
        });
        engineTime += engineFrame;
        state.SetIterationTime(engineFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
    reportRatio(state, "x raw SDL", engineTime, perSpriteTime);
    reportRatio(state, "x raw SDL batched", engineTime, batchedTime);
    finishEngineRun();
}

// A node that counts its timer firings, so the timer has real work to call.
class TimedNode : public engine::Node {
public:
    static TimedNode* create() { return engine::autoreleased(new TimedNode()); }
    void onTimer(float) { ++firings; }
    void update(float) override { ++updates; }
    int firings = 0;
    int updates = 0;
};

void BM_TickAnimatedNodes(benchmark::State& state)
{
    const int count = int(state.range(0));
    engine::Director* director = engine::Director::shared();
    engine::Scene* scene = engine::Scene::create();
    std::vector<TimedNode*> nodes;
    for (int i = 0; i < count; ++i) {
        TimedNode* node = TimedNode::create();
        nodes.push_back(node);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f + (i % 7) * 0.1f, 360)));
        node->schedule(&TimedNode::onTimer, 0.1f + (i % 5) * 0.05f);
        scene->addChild(node);
    }
    director->runWithScene(scene);
    director->tick(1.0f / 60);
    for (auto _ : state) director->tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    // Shows that the timers and actions really ran.
    long firings = 0;
    for (TimedNode* node : nodes) firings += node->firings;
    state.counters["firings/tick"] = double(firings) / double(state.iterations());
    state.counters["rotation"] = nodes.front()->getRotation();
    engine::Director::reset();
    engine::AutoreleasePool::shared().drain();
}

// A field of actors leaving at once, as a crowd dies under a bomb: every node runs two actions, a
// timer and a per-frame update, and all are removed with clean-up in a shuffled order, then one
// tick sweeps what they left. The nodes sit in groups of a hundred, so that the figure is that of
// the action manager and the scheduler rather than of one parent's list of children.
void BM_EngineRemovals(benchmark::State& state)
{
    constexpr int kGroup = 100;
    const int count = int(state.range(0));
    engine::Director* director = engine::Director::shared();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->tick(1.0f / 60);
    engine::Random random(11);
    std::vector<TimedNode*> doomed;
    for (auto _ : state) {
        engine::Node* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % kGroup == 0) scene->addChild(group = engine::Node::create());
            TimedNode* node = TimedNode::create();
            node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
            node->runAction(engine::MoveBy::create(100.0f, {10, 10}));
            node->schedule(&TimedNode::onTimer, 0.5f);
            node->scheduleUpdate();
            group->addChild(node);
            doomed.push_back(node);
        }
        for (int i = count - 1; i > 0; --i) std::swap(doomed[std::size_t(i)], doomed[random.below(unsigned(i + 1))]);
        director->tick(1.0f / 60);   // the timers and actions run
        const double seconds = secondsOf([&] {
            for (TimedNode* node : doomed) node->removeFromParentAndCleanup(true);
            director->tick(1.0f / 60);
        });
        state.SetIterationTime(seconds);
        doomed.clear();
        scene->removeAllChildren(true);
        engine::AutoreleasePool::shared().drain();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::reset();
    engine::AutoreleasePool::shared().drain();
}

}   // namespace

BENCHMARK(BM_PlainSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RotatedSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_TickAnimatedNodes)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRemovals)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
