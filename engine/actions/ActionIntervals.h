#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Interval actions that change one property of their target over a duration (seconds). The "To"
// forms end exactly on their value; the "By" forms add to what the node had when they started
// (moves and jumps also carry along any movement made by others meanwhile). All create()
// functions return autoreleased actions; reverse() of a "To" form is a copy of it.

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* reverse() const override;

protected:
    Vec2 m_delta, m_start, m_previous;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* reverse() const override;

private:
    Vec2 m_end, m_start;
};

// Hops along a straight line: `jumps` arcs of `height` points each.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* reverse() const override;

protected:
    Vec2 m_delta, m_start, m_previous;
    float m_height = 0;
    unsigned m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* reverse() const override;

private:
    Vec2 m_end;
};

// Turns the shorter way round to an angle (clockwise degrees).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* reverse() const override;

private:
    float m_end = 0, m_start = 0, m_diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* reverse() const override;

private:
    float m_angle = 0, m_start = 0;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* reverse() const override;

protected:
    float m_endX = 1, m_endY = 1, m_startX = 1, m_startY = 1;
};

// Multiplies the scale the node had when it started; the reverse divides it back.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* reverse() const override;

private:
    float m_factorX = 1, m_factorY = 1;
};

// Opacity from the node's present value to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* reverse() const override;

protected:
    unsigned char m_end = 255, m_start = 255;
};

class FadeIn : public FadeTo {   // to opacity 255; reverse: a FadeOut
public:
    static FadeIn* create(float duration);
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {   // to opacity 0; reverse: a FadeIn
public:
    static FadeOut* create(float duration);
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* reverse() const override;

private:
    Color3B m_end, m_start;
};

// Adds to each colour channel (clamped to 0..255); the reverse subtracts.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* reverse() const override;

private:
    short m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    Color3B m_start;
};

// Hides and shows the node `times` times; when it stops the node's visibility is what it was.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* reverse() const override;

private:
    unsigned m_times = 1;
    bool m_originalVisible = true;
};

// Waits; the building block of pauses inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* reverse() const override;
};

}   // namespace engine
