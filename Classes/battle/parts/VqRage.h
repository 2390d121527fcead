#pragma once

// The fight's rage: kills fill the bar (a headshot twice), a full bar waits for its button, and the
// button empties it into rage mode, which strikes every 0.3 s for 3 s once its cut-in has ended and
// earns no rage of its own. Plain state; the battle scene shows it and does the strikes.
class VqRage {
public:
    static constexpr float kStrikeInterval = 0.3f;   // seconds between two strikes of rage mode

    bool addKill(bool headshot);   // a monster fell: true when this kill filled the bar
    bool isFull() const;
    float barShare() const;                 // 0 to 1
    int fills() const { return m_fills; }   // times the bar was full in this fight

    bool isRunning() const { return m_running; }   // from the button's press to the last strike
    void start();                                  // the full bar empties into rage mode
    void startStrikes() { m_strikeTime = 0; }      // the cut-in has ended
    bool strikeEnds(float dt);                     // one strike's beat passed: true when it is the last one
    void stop();

private:
    int m_points = 0;
    bool m_fullShown = false;   // this fill's button, sound and sparkles were given
    int m_fills = 0;
    bool m_running = false;
    float m_strikeTime = 0;   // seconds of strikes so far
};
