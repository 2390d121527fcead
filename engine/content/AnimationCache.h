#pragma once
#include <memory>
#include <string>

#include "engine/content/Animation.h"

namespace engine {

// Animations kept under a name for reuse. Holds one reference per animation.
class AnimationCache {
public:
    static AnimationCache& shared();
    static void reset();   // tests: forgets every animation

    void addAnimation(Animation* animation, const std::string& name);   // replaces one of that name
    Animation* animationByName(const std::string& name) const;          // null + one log line when missing
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();

private:
    struct State;
    AnimationCache();
    ~AnimationCache();
    std::unique_ptr<State> m_state;
};

}   // namespace engine
