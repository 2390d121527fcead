// Runs of the engine's own readers: pictures, sprite sheets and bitmap fonts, each drawn once read.
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/content/Animation.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "readers/Runs.h"
#include "readers/FuzzWorld.h"

namespace fuzzing {

namespace {

constexpr float kTick = 1.0f / 60;

// A scene holding `node`, ticked and drawn a few times, then gone.
void showBriefly(engine::Node* node)
{
    engine::Director& director = *engine::Director::shared();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    director.runWithScene(scene);
    for (int frame = 0; frame < 4; ++frame) {
        director.tick(kTick);
        director.drawScene();
    }
}

}   // namespace

void readPicture(const uint8_t* data, std::size_t size)
{
    engine::Image image;
    if (engine::Image::decode(std::vector<uint8_t>(data, data + size), "fuzz.png", image)) {
        engine::Texture2D* texture = engine::Texture2D::createWithImage(image, "fuzz.png");
        if (texture) showBriefly(engine::Sprite::createWithTexture(texture));
    }
    forgetGame();
}

void readSpriteSheet(const uint8_t* data, std::size_t size)
{
    // Beside the effect sheets, so that the texture a built sheet names is found next to it.
    const ScratchFile sheet(overlayDirectory(), "res/effect/fuzz.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    if (!cache.addSpriteFramesWithFile("res/effect/fuzz.plist"))
        cache.addSpriteFramesWithFile("res/effect/fuzz.plist", "res/effect/42003.png");
    std::vector<engine::SpriteFrame*> frames;
    engine::Node* holder = engine::Node::create();
    for (const std::string& name : cache.spriteFrameNamesOfSheet("res/effect/fuzz.plist")) {
        if (engine::SpriteFrame* frame = cache.spriteFrameByName(name)) frames.push_back(frame);
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) holder->addChild(sprite);
    }
    if (!frames.empty()) {
        engine::Sprite* playing = engine::Sprite::createWithSpriteFrame(frames.front());
        playing->runAction(engine::Animate::create(engine::Animation::create(frames, kTick)));
        holder->addChild(playing);
    }
    showBriefly(holder);
    forgetGame();
    engine::SpriteFrameCache::reset();   // its frames may have replaced built ones of the same name
}

void readBitmapFont(const uint8_t* data, std::size_t size)
{
    // In the fonts' folder, so that a built font's page picture is found next to it.
    const ScratchFile font(overlayDirectory(), "font/fuzz.fnt", data, size);
    if (engine::LabelBMFont* label = engine::LabelBMFont::create("+25$ X3 0123456789", "font/fuzz.fnt")) {
        label->setString("Wave 10/10\n\xe6\xb3\xa2 \x01\x7f");
        showBriefly(label);
    }
    forgetGame();
}

}   // namespace fuzzing
