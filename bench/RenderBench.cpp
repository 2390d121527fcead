// Drawing and ticking costs of the engine on the offscreen software renderer.
//
//   EngineSprites       N rotated, tinted sprites drawn through the scene graph (Director + SDL backend)
//   RawSdlPerSprite     the same quads, one SDL_RenderGeometry call per sprite, on the same kind of renderer
//   RawSdlBatched       the same quads in one SDL_RenderGeometry call
//   TickAnimatedNodes   N nodes each running a repeating action and an interval timer, one 1/60 s tick
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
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
        out.push_back({random.between(16, kCanvasWidth - 16), random.between(16, kCanvasHeight - 16),
                       random.between(0, 360),
                       {uint8_t(random.below(256)), uint8_t(random.below(256)), uint8_t(random.below(256)), 255}});
    }
    return out;
}

void BM_EngineSprites(benchmark::State& state)
{
    const int count = int(state.range(0));
    engine::Director* director = engine::Director::shared();
    director->setRenderBackend(engine::createSdlOffscreenBackend());
    engine::Texture2D* texture = engine::TextureCache::shared().addImage("bench:picture", makePicture());
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (const Placement& p : placements(count)) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        sprite->setColor(engine::Color3B(p.tint.r, p.tint.g, p.tint.b));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);
    director->tick(1.0f / 60);

    for (auto _ : state) {
        for (engine::Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 1);
        director->drawScene();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::reset();
    engine::AutoreleasePool::shared().drain();
}

// The raw runs turn each quad themselves, as a hand-written SDL loop would.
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

void BM_RawSdlPerSprite(benchmark::State& state)
{
    std::vector<Placement> sprites = placements(int(state.range(0)));
    RawCanvas canvas;
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[4];
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
        SDL_RenderClear(canvas.renderer);
        for (Placement& p : sprites) {
            p.rotation += 1;
            canvas.quad(p, vertices);
            SDL_RenderGeometry(canvas.renderer, canvas.texture, vertices, 4, indices, 6);
        }
        SDL_RenderPresent(canvas.renderer);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RawSdlBatched(benchmark::State& state)
{
    std::vector<Placement> sprites = placements(int(state.range(0)));
    RawCanvas canvas;
    std::vector<SDL_Vertex> vertices(sprites.size() * 4);
    std::vector<int> indices;
    for (int i = 0; i < int(sprites.size()); ++i)
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + k);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
        SDL_RenderClear(canvas.renderer);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i].rotation += 1;
            canvas.quad(sprites[i], &vertices[i * 4]);
        }
        SDL_RenderGeometry(canvas.renderer, canvas.texture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        SDL_RenderPresent(canvas.renderer);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A node that counts its timer firings, so the timer has real work to call.
class TimedNode : public engine::Node {
public:
    static TimedNode* create() { return engine::autoreleased(new TimedNode()); }
    void onTimer(float) { ++firings; }
    int firings = 0;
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

} // namespace

BENCHMARK(BM_EngineSprites)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlPerSprite)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlBatched)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAnimatedNodes)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
