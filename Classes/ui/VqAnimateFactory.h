#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace engine {
class ActionInterval;
class Animation;
class Sprite;
class SpriteFrame;
}   // namespace engine

// The one builder of the game's frame animations: turns a monster model, a boss, a player body
// direction, the ally or an effect id into an animate action over its sprite sheet, by the sheets'
// fixed naming. Each request loads the sheet into the sprite-frame cache (free when it is there)
// and returns a fresh, autoreleased action that the caller runs at once. Keeps the frame list of
// each effect sheet it has read (a hit spark plays on every hit, and finding its frames among the
// sheet's names cost more than the rest of the fight's tick); holds those frames.
class VqAnimateFactory : public engine::Ref {
public:
    static constexpr int kMonsterTag = 1024;
    static constexpr int kBossTag = 1023;
    static constexpr int kPlayerTag = 128;
    static constexpr int kGirlTag = 129;
    static constexpr int kEffectTag = 512;

    static VqAnimateFactory* sharedAnimateFactory();
    static void reset();   // tests: forget the singleton
    bool init() { return true; }

    engine::ActionInterval* getAnimateByIDStateDirection(unsigned modelId, unsigned state,
                                                         unsigned direction);   // endless; null for an unknown state
    engine::ActionInterval* getAnimateByBossId(unsigned modelId);               // endless
    engine::ActionInterval* getMonsterDeath(unsigned modelId);                  // once, the body left lying
    engine::ActionInterval* getAnimateByDirection(unsigned direction);          // endless; null above 4
    engine::ActionInterval* getAnimateByDirectionEx(int girlId, int pose);      // endless
    // Effects play once, mTime spread over mFrameNum; frames the sheet lacks are skipped. Null (and
    // nothing loaded) for an id without a record or a record of 0 frames.
    engine::ActionInterval* getEffectById(unsigned effectId);                       // the earlier frame put back
    engine::ActionInterval* getEffectById(unsigned effectId, bool keepLastFrame);   // the last frame kept, either way
    engine::Sprite* addSpriteFromPlist(const std::string& frameName,
                                       const std::string& plistPath);   // empty sprite when the frame is missing

    // A reminder on a screen: stops the sprite's actions, then plays the effect (its earlier frame
    // put back) and rests `rest` seconds, over and over. Nothing runs on a null sprite or an effect
    // without a record or frames (it would restart on every tick).
    void loopEffect(engine::Sprite* sprite, unsigned effectId, float rest);

    ~VqAnimateFactory() override;

private:
    VqAnimateFactory() = default;
    engine::Animation* effectAnimation(unsigned effectId);
    std::vector<engine::SpriteFrame*> effectFrames(int resId, unsigned frameCount);

    std::map<std::pair<int, unsigned>, std::vector<engine::Ptr<engine::SpriteFrame>>> m_effectFrames;   // by sheet and count
};
