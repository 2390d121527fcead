/*
 * Builds one screen that puts many parts of the engine to work at once, and the application that
 * launches it. The application sets an 800 x 480 design resolution before it runs the scene,
 * because the layer places its children by fixed coordinates in that space. While the layer
 * initialises, its helpers paint their pictures through a shared texture cache, wrap them in
 * sprites and start endless actions on most of them. After that, touches move the crosshair and
 * presses of the button count up in a label. Sound depends on the host's music answer, asked at
 * launch and again at each press.
 */
#include "Showcase.h"

#include <cmath>
#include <functional>
#include <string>

#include "HostMusic.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/Animation.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace desktop {

using engine::Color4B;
using engine::Vec2;

namespace {
constexpr const char* kMusic = "sound/80000.ogg";
constexpr const char* kPressSound = "sound/80003.wav";
constexpr const char* kBitmapFont = "font/futura-48.fnt";

// A picture drawn pixel by pixel; the texture cache keeps it under `key` for this backend.
engine::Texture2D* drawnTexture(const std::string& key, int width, int height,
                                const std::function<Color4B(float x, float y)>& shade)
{
    // A cached key returns before shade is called, so size and colours count only the first time.
    // Two different pictures need two different keys.
    if (engine::Texture2D* cached = engine::TextureCache::shared().textureForKey(key)) return cached;
    engine::Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the whole product is computed in size_t, not int.
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Shades are asked at pixel centres. In a 48 wide picture x runs from 0.5 to 47.5, so
            // tests such as x < 4 and x > 44 cover four pixels on either side.
            const Color4B c = shade(x + 0.5f, y + 0.5f);
            // Rows are packed without padding: in a 48 wide picture the pixel at x 2, y 1 starts
            // at byte (48 + 2) * 4 = 200.
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return engine::TextureCache::shared().addImage(key, image);
}

// The colour of one point of a filled circle; beyond the radius it is transparent. Only alpha
// fades at the rim: with radius 30 and alpha 255, a point 29.5 from the centre gets edge 0.5 and
// alpha 127, and one at 29 or nearer keeps 255.
Color4B disc(float x, float y, float cx, float cy, float radius, Color4B inside)
{
    const float d = std::hypot(x - cx, y - cy);
    if (d > radius) return {0, 0, 0, 0};
    const float edge = std::fmin(1.0f, radius - d);   // one pixel of soft edge
    return {inside.r, inside.g, inside.b, static_cast<unsigned char>(inside.a * edge)};
}

engine::Texture2D* crateTexture()
{
    return drawnTexture("showcase/crate", 48, 48, [](float x, float y) {
        const bool border = x < 4 || y < 4 || x > 44 || y > 44;
        // The two diagonals. At pixel centres both sums are whole numbers, so < 3 admits -2 to 2,
        // five pixels in a row.
        const bool brace = std::fabs(x - y) < 3 || std::fabs(x + y - 48) < 3;
        return border || brace ? Color4B(120, 78, 40, 255) : Color4B(186, 132, 70, 255);
    });
}

// The face is not worked into the key, so a caller must pass another key for each colour.
engine::Texture2D* buttonTexture(const std::string& key, Color4B face)
{
    return drawnTexture(key, 160, 48, [face](float x, float y) {
        const bool border = x < 3 || y < 3 || x > 157 || y > 45;
        return border ? Color4B(30, 30, 30, 255) : face;
    });
}

engine::Sprite* spriteOf(engine::Texture2D* texture) { return engine::Sprite::createWithTexture(texture); }

engine::Scene* showcaseScene()
{
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be made, the scene is still returned, just without it.
    if (ShowcaseLayer* layer = ShowcaseLayer::create()) scene->addChild(layer);
    return scene;
}
} // namespace

// ---- The layer ----

ShowcaseLayer* ShowcaseLayer::create()
{
    auto* layer = new ShowcaseLayer;
    // init does the part that can fail. Nothing else holds the layer at that point, so it is
    // deleted here directly.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ShowcaseLayer::init()
{
    if (!Layer::init()) return false;
    // At -10 the background stays behind the children added with the default order; the crosshair
    // goes to 10, above them.
    addChild(engine::LayerColor::create(Color4B(28, 52, 64, 255)), -10);
    addBanner();
    addSprites();
    addMenu();
    addAnimation();
    addEffects();
    // Touches are enabled after addSprites has set m_crosshair, which the touch handlers use
    // without a null test.
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void ShowcaseLayer::addBanner()
{
    if (engine::Label* title = engine::Label::create("前哨 · 引擎展示", "Arial", 36)) {
        title->setPosition(400, 440);
        addChild(title);
    }
    if (engine::Label* subtitle = engine::Label::create("Outpost engine showcase: click, drag, Esc to quit", "Arial", 18)) {
        subtitle->setPosition(400, 405);
        subtitle->setColor({200, 220, 255});
        addChild(subtitle);
    }
    // Unlike the drawn pictures, this font is a content file. Without it only the number is left
    // out.
    if (engine::FileUtils::shared().isFileExist(kBitmapFont)) {
        if (engine::LabelBMFont* score = engine::LabelBMFont::create("12345", kBitmapFont)) {
            score->setPosition(700, 360);
            score->setScale(0.6f);
            addChild(score);
        }
    }
}

void ShowcaseLayer::addSprites()
{
    engine::Sprite* sun = spriteOf(drawnTexture("showcase/sun", 64, 64, [](float x, float y) {
        return disc(x, y, 32, 32, 30, {250, 210, 80, 255});
    }));
    sun->setPosition(90, 380);
    // Each round ends at scale 1.0, where the next begins, so the pulse repeats every two seconds
    // without a jump.
    sun->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.15f), engine::ScaleTo::create(1.0f, 1.0f))));
    addChild(sun);

    engine::Sprite* crate = spriteOf(crateTexture());
    crate->setPosition(200, 250);
    crate->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360)));
    addChild(crate);

    // The second request for the crate is answered from the cache; the green tint belongs to this
    // sprite, not to the shared texture.
    engine::Sprite* walker = spriteOf(crateTexture());
    walker->setPosition(300, 160);
    walker->setColor({140, 220, 140});
    engine::MoveBy* walk = engine::MoveBy::create(2.0f, {300, 0});
    // The walk goes from x 300 to 600 and back. The reversed move undoes the first exactly, so the
    // walker does not drift however long it runs.
    walker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseInOut::create(walk, 2.0f), engine::EaseInOut::create(walk->reverse(), 2.0f))));
    addChild(walker);

    engine::Sprite* mirrored = spriteOf(drawnTexture("showcase/flag", 48, 64, [](float x, float y) {
        if (x < 6) return Color4B(90, 90, 90, 255);
        // The cloth fills the first 28 rows, and its free edge slants: the limit is x 39.85 at y
        // 0.5 and 31.75 at y 27.5.
        return y < 28 && x < 40 - y * 0.3f ? Color4B(220, 60, 60, 255) : Color4B(0, 0, 0, 0);
    }));
    mirrored->setPosition(720, 250);
    // The pole is drawn at the left of the picture, so a working flip shows it at the right.
    mirrored->setFlipX(true);
    mirrored->runAction(engine::RepeatForever::create(engine::Blink::create(3.0f, 3)));
    addChild(mirrored);

    m_crosshair = spriteOf(drawnTexture("showcase/crosshair", 32, 32, [](float x, float y) {
        const float d = std::hypot(x - 16, y - 16);
        const bool ring = d > 11 && d < 14;
        // The strict < 1.5 keeps only the centres 15.5 and 16.5, so each arm is two pixels wide.
        // Ending the arms at 10 leaves a gap before the ring starts at 11.
        const bool cross = (std::fabs(x - 16) < 1.5f || std::fabs(y - 16) < 1.5f) && d < 10;
        return ring || cross ? Color4B(255, 255, 255, 230) : Color4B(0, 0, 0, 0);
    }));
    m_crosshair->setPosition(400, 240);
    // Dimmed until the first touch, which raises it to 255 for good.
    m_crosshair->setOpacity(160);
    addChild(m_crosshair, 10);
}

void ShowcaseLayer::addMenu()
{
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        spriteOf(buttonTexture("showcase/button", {70, 160, 90, 255})),
        spriteOf(buttonTexture("showcase/button-pressed", {40, 110, 60, 255})), nullptr, this,
        &ShowcaseLayer::onPressEvent);
    // A member function pointer carries no readable name, so the name is given as text beside it.
    button->setSelectorName("onPressEvent");
    if (engine::Label* caption = engine::Label::create("按下", "Arial", 24)) {
        // The middle of the 160 x 48 face, in the button's own coordinates, since the caption is
        // its child.
        caption->setPosition(80, 24);
        button->addChild(caption);
    }
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(400, 60);
    addChild(menu);

    // This may stay null, so onPressEvent tests it before writing the count.
    m_pressLabel = engine::Label::create("还没有按下按钮", "Arial", 20);
    if (m_pressLabel) {
        m_pressLabel->setPosition(400, 118);
        addChild(m_pressLabel);
    }
}

void ShowcaseLayer::addAnimation()
{
    constexpr int kFrames = 4, kSide = 48;
    engine::Texture2D* strip = drawnTexture("showcase/spinner", kSide * kFrames, kSide, [](float x, float y) {
        const int frame = static_cast<int>(x) / kSide;
        const float angle = frame * 3.14159265f / 2;
        // Each frame moves the dot a quarter turn. Frame 1 has its centre at x 48 + 24 = 72, y 24
        // + 14 = 38. The dot reaches 14 + 8 = 22 from the middle, just the plate's radius, so
        // nothing spills into the next frame's square.
        const float cx = frame * kSide + 24 + 14 * std::cos(angle), cy = 24 + 14 * std::sin(angle);
        const Color4B dot = disc(x, y, cx, cy, 8, {120, 200, 255, 255});
        // Alpha 0 means the point lies outside the dot, and the plate's colour is used instead.
        return dot.a ? dot : disc(x, y, frame * kSide + 24.0f, 24, 22, {40, 80, 110, 255});
    });
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(engine::SpriteFrame::create(strip, engine::Rect(float(i * kSide), 0, kSide, kSide)));
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrame(frames.front());
    spinner->setPosition(520, 330);
    // The animation loops by itself, so it needs no RepeatForever around it.
    spinner->runAction(engine::Animate::create(engine::Animation::create(frames, 0.15f, engine::Animation::kLoopForever)));
    addChild(spinner);
}

void ShowcaseLayer::addEffects()
{
    if (engine::ParticleFire* fire = engine::ParticleFire::create()) {
        fire->setPosition(110, 60);
        addChild(fire);
    }
    engine::Sprite* barPicture = spriteOf(drawnTexture("showcase/bar", 240, 20, [](float x, float y) {
        // Over 240 pixels red falls from 199 to 80 and green rises from 60 to 227. A bar wider
        // than about 278 would push green past what a byte holds.
        return Color4B(static_cast<unsigned char>(200 - x * 0.5f), static_cast<unsigned char>(60 + x * 0.7f), 60, 255);
    }));
    // Eight more than the bar each way, which leaves a rim of four pixels. It is added first so
    // that the bar lies over it.
    engine::Sprite* barBack = spriteOf(drawnTexture("showcase/bar-back", 248, 28, [](float, float) { return Color4B(15, 20, 25, 255); }));
    barBack->setPosition(630, 60);
    addChild(barBack);
    // The picture is handed to the timer and not added to the layer itself.
    if (engine::ProgressTimer* bar = engine::ProgressTimer::create(barPicture)) {
        // Together these make the bar grow in width only, from its left edge.
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        bar->setPosition(630, 60);
        bar->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ProgressFromTo::create(3.0f, 0, 100), engine::DelayTime::create(0.5f))));
        addChild(bar);
    }
}

bool ShowcaseLayer::touchBegan(engine::Touch* touch)
{
    m_crosshair->setPosition(touch->getLocation());
    m_crosshair->setOpacity(255);
    return true;
}

void ShowcaseLayer::touchMoved(engine::Touch* touch) { m_crosshair->setPosition(touch->getLocation()); }

void ShowcaseLayer::keyBackClicked() { engine::Director::shared()->end(); }

void ShowcaseLayer::onPressEvent(engine::Ref*)
{
    ++m_presses;
    // The host is asked at every press, not once at launch; the press is counted whatever it
    // answers.
    if (isHostMusicOn()) engine::AudioEngine::shared().playEffect(kPressSound);
    if (m_pressLabel) m_pressLabel->setString("按钮按下了 " + std::to_string(m_presses) + " 次");
}

// ---- The application ----

bool ShowcaseApplication::applicationDidFinishLaunching()
{
    engine::Director& director = *engine::Director::shared();
    director.setDesignResolutionSize({800, 480});
    director.setAnimationInterval(1.0 / 60);
    // Used only as a yes or no below; the engine's own two volumes are set to full either way.
    const float volume = isHostMusicOn() ? 1.0f : 0.0f;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
    // Sound off means nothing reaches the audio engine, as the game's sound switches do.
    if (volume > 0) audio.playBackgroundMusic(kMusic, true);
    director.runWithScene(showcaseScene());
    return true;
}

void ShowcaseApplication::applicationDidEnterBackground()
{
    // Stops frames, music and effects; applicationWillEnterForeground restarts the same three.
    engine::Director::shared()->stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
    engine::AudioEngine::shared().pauseAllEffects();
}

void ShowcaseApplication::applicationWillEnterForeground()
{
    engine::Director::shared()->startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    engine::AudioEngine::shared().resumeAllEffects();
}

} // namespace desktop
