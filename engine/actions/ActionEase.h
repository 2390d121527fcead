#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

// Runs an interval action along a curve: ease(t) maps the progress t in [0, 1] to the progress
// given to the inner action; every curve starts at 0 and ends at exactly 1. Retains the inner
// action. create() functions return autoreleased actions (null for a null inner action).
class ActionEase : public ActionInterval {
public:
    virtual float ease(float t) const = 0;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }
    ActionEase* reverse() const override = 0;

protected:
    template <class T>
    static T* wrap(T* ease, ActionInterval* inner);
    Ptr<ActionInterval> m_inner;
};

// Curves with a rate: t^rate (slow start), t^(1/rate) (slow end), and both halves joined.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return m_rate; }

protected:
    float m_rate = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    ActionEase* reverse() const override;   // an EaseOut of the reversed action, same rate
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    ActionEase* reverse() const override;   // an EaseIn of the reversed action, same rate
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    ActionEase* reverse() const override;
};

// Overshoots its end a little and settles back (banners sliding in); the reverse is EaseBackIn,
// the same path played backwards.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
    ActionEase* reverse() const override;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
    ActionEase* reverse() const override;
};

// Quarter sine waves; each is the other played backwards.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
    ActionEase* reverse() const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
    ActionEase* reverse() const override;
};

}   // namespace engine
