#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class LabelBMFont;
class Sprite;
}   // namespace engine
class VqBattleField;

// A short-lived picture at a point (the headshot tip), with an optional "X<n>" counter beside it;
// removes itself after 0.5 s. Owns its picture and label; points at the scene.
class VqMsgTip : public engine::Node {
public:
    static VqMsgTip* createMsgTip(VqBattleField* scene, engine::Vec2 point, engine::Sprite* sprite);
    void setNumsShow(int count);

private:
    VqMsgTip() = default;
    bool init(VqBattleField* scene, engine::Vec2 point, engine::Sprite* sprite);
    void leave();

    engine::Ptr<engine::Sprite> m_tipSprite;
    engine::Ptr<engine::LabelBMFont> m_numsLabel;
    VqBattleField* m_gameScene = nullptr;
};
