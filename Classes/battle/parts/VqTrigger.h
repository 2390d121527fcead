#pragma once

// The trigger's rhythm as the scene keeps it: a released finger keeps the gun going for one more
// fire interval, and a pull fires its weapon's volleys one after the other. Plain state; the battle
// scene schedules the routines and fires.
class VqTrigger {
public:
    void forgetRelease() { m_sinceRelease = 0; }      // a new press, or the gun stopped: no release counts
    bool releaseEnds(float dt, float fireInterval);   // after a release: true when the gun stops
    void startPull() { m_pullUnderWay = true; }       // a pull's volleys are due
    bool pullUnderWay() const { return m_pullUnderWay; }
    bool volleyEndsPull(unsigned volleysAPull);       // one volley fires: true when it is the pull's last
    void cancelPull()                                 // the volleys still due are dropped
    {
        m_volleysLeft = 0;
        m_pullUnderWay = false;
    }

private:
    float m_sinceRelease = 0;     // seconds since the finger lifted
    unsigned m_volleysLeft = 0;   // volleys of the pull under way still to fire, once its first has
    bool m_pullUnderWay = false;  // from a pull until its last volley
};
