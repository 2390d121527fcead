#pragma once
#include "engine/base/Ptr.h"
#include "engine/platform/Application.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}

namespace desktop {

// What the host runs until the game's own launch is wired in: one screen that exercises the
// engine (colour layer, sprites, TrueType and bitmap-font labels, a menu, actions, a frame
// animation, fire particles, a progress bar, touches, the back key and sound).
// Its pictures are drawn in memory, so it needs no content beyond the fonts and sounds.
class ShowcaseLayer : public engine::Layer {
public:
    static ShowcaseLayer* create();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void keyBackClicked() override;
    void onPressEvent(engine::Ref* sender);

private:
    ShowcaseLayer() = default;
    void addBanner();
    void addSprites();
    void addMenu();
    void addAnimation();
    void addEffects();

    // Children of this layer, kept to update them; the layer's children hold the references.
    engine::Label* m_pressLabel = nullptr;
    engine::Sprite* m_crosshair = nullptr;
    int m_presses = 0;
};

// Launches the showcase: canvas, frame interval, sound per the host's music answer, first scene.
class ShowcaseApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace desktop
