/*
 * Keeps animations in one process-wide map from name to counted pointer, filled by addAnimation()
 * and read by animationByName().
 */
#include "engine/content/AnimationCache.h"

#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

struct AnimationCache::State {
    std::unordered_map<std::string, Ptr<Animation>> animations;
};

AnimationCache& AnimationCache::shared()
{
    static AnimationCache cache;
    return cache;
}

void AnimationCache::reset()
{
    shared().removeAllAnimations();
}

AnimationCache::AnimationCache() : m_state(std::make_unique<State>())
{
}

AnimationCache::~AnimationCache() = default;

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    // A null animation is ignored, so it does not clear an entry already stored under the name.
    if (animation) m_state->animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const
{
    auto found = m_state->animations.find(name);
    if (found == m_state->animations.end()) {
        log("no animation named %s", name.c_str());
        return nullptr;
    }
    // The caller borrows this pointer; retain it if it must outlive removal or replacement of the
    // entry.
    return found->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name)
{
    m_state->animations.erase(name);
}

void AnimationCache::removeAllAnimations()
{
    m_state->animations.clear();
}

}   // namespace engine
