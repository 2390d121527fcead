#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"
#include "engine/content/Animation.h"

namespace engine {

class Sprite;

// Shows the frames of an animation on a sprite, each for the animation's delay, as many times as
// its loops say; its duration is loops x frames x delay. An endless animation (loops =
// Animation::kLoopForever) is never done and runs until stopped. When the animation asks for it,
// stopping puts back the frame the sprite showed when the action started. Retains the animation
// and that original frame; points at its sprite. Does nothing (one log line) on a node that is not
// a sprite.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);   // null (and a log line) for a null animation
    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    Animate* reverse() const override;   // the same frames last to first

private:
    void showFrame(std::size_t index);
    void showFrameAt(double seconds);   // endless: the frame shown that long after the start
    // What the sprite showed before, as a frame (an empty sprite has none).
    struct Original {
        Ptr<SpriteFrame> frame;
        Ptr<Texture2D> texture;
        Rect rect;
    };

    Ptr<Animation> m_animation;
    Sprite* m_sprite = nullptr;
    Original m_original;
    double m_endlessTime = 0;   // endless runs keep their own clock: a float would drift over hours
};

}   // namespace engine
