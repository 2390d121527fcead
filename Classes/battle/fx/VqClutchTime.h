#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class VqBattleField;

// The cut-in that opens rage mode: for three seconds a dark veil holds every touch while the rage
// banner sweeps in and four stamps land one after another; then it fades, tells the scene that the
// rage strikes may begin, and removes itself. Owns its pictures; points at the scene that shows it.
class VqClutchTime : public engine::LayerColor {
public:
    static constexpr float kShowTime = 2.5f;   // seconds before the fade
    static constexpr float kFadeTime = 0.5f;

    static VqClutchTime* getEffect();
    bool init() override;
    void setGameScene(VqBattleField* scene) { m_gameScene = scene; }
    void showEffect(engine::Node* parent);   // over everything of the parent

    bool touchBegan(engine::Touch* touch) override;

private:
    VqClutchTime() = default;
    void addBanner();
    void playEffect(const char* stamp, const char* flash, engine::Vec2 position, float delay);
    void finish();

    VqBattleField* m_gameScene = nullptr;
};
