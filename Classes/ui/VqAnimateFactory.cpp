#include "ui/VqAnimateFactory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/Animate.h"
#include "engine/base/Ptr.h"
#include "engine/content/Animation.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kBodyFrameDelay = 0.2f;    // monsters, bosses, the player and the ally
constexpr float kDeathFrameDelay = 0.1f;   // a fall is quick
constexpr unsigned kWalking = 0, kAttacking = 1;
constexpr unsigned kTowardsThePlayer = 1;   // the front view; every other direction shows the side
constexpr unsigned kLastPlayerDirection = 4;

engine::Ptr<VqAnimateFactory>& instance()
{
    static engine::Ptr<VqAnimateFactory> factory;
    return factory;
}

engine::SpriteFrameCache& cache()
{
    return engine::SpriteFrameCache::shared();
}

// The frames of a fixed-count sheet, loaded first. The content holds every one; a missing frame is
// left out (the cache logs its name) rather than stopping the actor.
template <class FrameName>
std::vector<engine::SpriteFrame*> sheetFrames(const std::string& sheet, int count, FrameName frameName)
{
    cache().addSpriteFramesWithFile(sheet);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i)
        if (engine::SpriteFrame* frame = cache().spriteFrameByName(frameName(i))) frames.push_back(frame);
    return frames;
}

engine::ActionInterval* tagged(engine::Animation* animation, int tag)
{
    engine::Animate* animate = engine::Animate::create(animation);
    animate->setTag(tag);
    return animate;
}

engine::ActionInterval* endless(const std::vector<engine::SpriteFrame*>& frames, int tag)
{
    return tagged(engine::Animation::create(frames, kBodyFrameDelay, engine::Animation::kLoopForever), tag);
}

// The frame number a name of the effect sheet `resId` carries ("<resId>_NN.png"), or -1 when the
// name is not one of its frames.
long long effectFrameIndex(const std::string& name, int resId)
{
    const std::string prefix = std::to_string(resId) + "_";
    const std::string suffix = ".png";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    const long long index = std::strtoll(digits.c_str(), nullptr, 10);
    if (index > INT_MAX || VqResourcePaths::effectFrame(resId, static_cast<int>(index)) != name) return -1;
    return index;
}

}   // namespace

VqAnimateFactory* VqAnimateFactory::sharedAnimateFactory()
{
    if (!instance()) {
        instance() = engine::autoreleased(new VqAnimateFactory());
        instance()->init();
    }
    return instance().get();
}

void VqAnimateFactory::reset()
{
    instance() = nullptr;
}

VqAnimateFactory::~VqAnimateFactory() = default;

// Frames 0 .. frameCount - 1 of an effect sheet, in order, the ones the sheet lacks skipped. Walks
// the names the sheet holds rather than the record's count, so a record claiming billions of
// frames costs no more than the sheet itself. Read once a sheet; one that did not load is tried
// again next time.
std::vector<engine::SpriteFrame*> VqAnimateFactory::effectFrames(int resId, unsigned frameCount)
{
    const auto key = std::make_pair(resId, frameCount);
    auto known = m_effectFrames.find(key);
    if (known == m_effectFrames.end()) {
        const std::string sheet = VqResourcePaths::effectSheet(resId);
        if (!cache().addSpriteFramesWithFile(sheet)) return {};
        std::vector<std::pair<long long, std::string>> found;
        for (const std::string& name : cache().spriteFrameNamesOfSheet(sheet)) {
            const long long index = effectFrameIndex(name, resId);
            if (index >= 0 && index < static_cast<long long>(frameCount)) found.emplace_back(index, name);
        }
        std::sort(found.begin(), found.end());
        std::vector<engine::Ptr<engine::SpriteFrame>> frames;
        for (const auto& entry : found)
            if (engine::SpriteFrame* frame = cache().spriteFrameByName(entry.second)) frames.emplace_back(frame);
        known = m_effectFrames.emplace(key, std::move(frames)).first;
    }
    std::vector<engine::SpriteFrame*> frames;
    for (const engine::Ptr<engine::SpriteFrame>& frame : known->second) frames.push_back(frame.get());
    return frames;
}

// One pass over the effect's frames, mTime spread over mFrameNum (also when frames are missing).
engine::Animation* VqAnimateFactory::effectAnimation(unsigned effectId)
{
    VqLocalEffInfo* info = VqDBManager::sharedDBManager()->getLocalEffInfoById(static_cast<int>(effectId));
    if (!info || info->getLocalInfo()->mFrameNum == 0) return nullptr;
    const EFF_LOCAL_INFO& record = *info->getLocalInfo();
    return engine::Animation::create(effectFrames(record.mResId, record.mFrameNum), record.mTime / static_cast<float>(record.mFrameNum));
}

engine::ActionInterval* VqAnimateFactory::getAnimateByIDStateDirection(unsigned modelId, unsigned state, unsigned direction)
{
    if (state != kWalking && state != kAttacking) return nullptr;
    const int model = static_cast<int>(modelId), motion = static_cast<int>(state);
    const int view = direction == kTowardsThePlayer ? 0 : 1;
    return endless(sheetFrames(VqResourcePaths::monsterSheet(model, motion, view), VqResourcePaths::kMonsterFrames,
                               [&](int i) { return VqResourcePaths::monsterFrame(model, motion, view, i); }),
                   kMonsterTag);
}

engine::ActionInterval* VqAnimateFactory::getMonsterDeath(unsigned modelId)
{
    const int model = static_cast<int>(modelId);
    const std::vector<engine::SpriteFrame*> frames = sheetFrames(VqResourcePaths::kMonsterDeathSheet, VqResourcePaths::kMonsterDeathFrames,
                                                                 [&](int i) { return VqResourcePaths::monsterDeathFrame(model, i); });
    return frames.empty() ? nullptr : tagged(engine::Animation::create(frames, kDeathFrameDelay), kMonsterTag);
}

engine::ActionInterval* VqAnimateFactory::getAnimateByBossId(unsigned modelId)
{
    const int model = static_cast<int>(modelId);
    return endless(sheetFrames(VqResourcePaths::bossSheet(model), VqResourcePaths::kBossFrames,
                               [&](int i) { return VqResourcePaths::bossFrame(model, i); }),
                   kBossTag);
}

engine::ActionInterval* VqAnimateFactory::getAnimateByDirection(unsigned sheet)
{
    if (sheet > kLastPlayerDirection) return nullptr;
    const int direction = static_cast<int>(sheet);
    return endless(sheetFrames(VqResourcePaths::playerSheet(direction), VqResourcePaths::kPlayerFrames,
                               [&](int i) { return VqResourcePaths::playerFrame(direction, i); }),
                   kPlayerTag);
}

engine::ActionInterval* VqAnimateFactory::getAnimateByDirectionEx(int girlId, int pose)
{
    return endless(sheetFrames(VqResourcePaths::girlSheet(girlId), VqResourcePaths::kGirlFrames,
                               [&](int i) { return VqResourcePaths::girlFrame(girlId, pose, i); }),
                   kGirlTag);
}

engine::ActionInterval* VqAnimateFactory::getEffectById(unsigned effectId)
{
    engine::Animation* animation = effectAnimation(effectId);
    if (!animation) return nullptr;
    animation->setRestoreOriginalFrame(true);
    return tagged(animation, kEffectTag);
}

engine::ActionInterval* VqAnimateFactory::getEffectById(unsigned effectId, bool)
{
    // Both forms keep the last frame: a death effect lies on the ground after it has played.
    engine::Animation* animation = effectAnimation(effectId);
    if (!animation) return nullptr;
    animation->setRestoreOriginalFrame(false);
    return tagged(animation, kEffectTag);
}

engine::Sprite* VqAnimateFactory::addSpriteFromPlist(const std::string& frameName, const std::string& plistPath)
{
    static const std::string kSheetEnding = ".plist";
    const bool named = plistPath.size() >= kSheetEnding.size() &&
                       plistPath.compare(plistPath.size() - kSheetEnding.size(), kSheetEnding.size(), kSheetEnding) == 0;
    if (named)
        cache().addSpriteFramesWithFile(plistPath, VqResourcePaths::sheetTexture(plistPath));
    else
        cache().addSpriteFramesWithFile(plistPath);
    // Callers add the sprite without checking: a missing frame shows nothing instead of stopping them.
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return engine::Sprite::create();
}

void VqAnimateFactory::loopEffect(engine::Sprite* sprite, unsigned effectId, float rest)
{
    if (!sprite) return;
    sprite->stopAllActions();
    auto* play = static_cast<engine::Animate*>(getEffectById(effectId));
    // Without a frame the effect would end on the tick it starts, and start again on every tick.
    if (!play || play->getAnimation()->getFrames().empty()) return;
    engine::ActionInterval* pass = play;
    if (rest > 0) pass = engine::Sequence::create(play, engine::DelayTime::create(rest));
    sprite->runAction(engine::RepeatForever::create(pass));
}
