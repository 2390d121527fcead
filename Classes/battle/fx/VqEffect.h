#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// A one-shot (or, for the flying coin VqEffectId::kCoin, looping) effect animation at a point; removes itself
// when it has played. Owns its sprite and, when it is one-shot, the action that plays it; points at
// the scene, to whose effect pool a one-shot effect goes back once played, to be taken again by
// the next effect of its kind. The caller adds it to a layer.
class VqEffect : public engine::Node {
public:
    static VqEffect* createEffect(VqBattleField* scene, engine::Vec2 point, unsigned effectId);
    // Plays once keeping its last frame, then lies under the living and fades out over 3 s.
    static VqEffect* createEffect(VqBattleField* scene, engine::Vec2 point, unsigned effectId, bool keepLastFrame);

    void moveToTarget(engine::Vec2 point, float duration);   // then removes itself
    void resetZorder();
    void destroy(engine::Node* node);

private:
    VqEffect() = default;
    static VqEffect* createAt(VqBattleField* scene, engine::Vec2 point);   // with its empty sprite
    bool init(VqBattleField* scene, engine::Vec2 point);
    void playAgainAt(engine::Vec2 point);   // an effect from the pool, as a new one would start
    void leave();                           // the last step of the effect's own actions

    engine::Ptr<engine::Sprite> m_effectSprite;
    VqBattleField* m_gameScene = nullptr;
    engine::Ptr<engine::Action> m_oneShot;   // the one-shot's play, kept to play it again
    unsigned m_effectId = 0;
};
