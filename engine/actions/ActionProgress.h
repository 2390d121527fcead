#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Fill a bar progress timer over time; on other nodes they do nothing. create() returns an
// autoreleased action.

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;
    ProgressFromTo* reverse() const override;   // from the end back to the start
private:
    float m_from = 0, m_to = 100;
};

// From the bar's present percentage.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* reverse() const override;   // a copy
private:
    float m_to = 100, m_from = 0;
};

}   // namespace engine
