#pragma once
#include <vector>

#include "engine/base/Geometry.h"

// What the finger does with the three skill buttons: which button a press lands on, the skill it
// arms until the finger lifts, the line it draws while the line runs, and the burning line's
// crackle. Plain state; the battle scene shows the marks and casts the skills.
class VqSkillFinger {
public:
    static constexpr int kNoButton = -1;

    void setButtonArea(int button, const engine::Rect& area);
    int buttonAt(engine::Vec2 point) const;   // 0, 1 or 2; kNoButton beside them
    engine::Vec2 buttonCentre(int button) const;

    void press(engine::Vec2 point) { m_pressed = buttonAt(point); }
    int pressed() const { return m_pressed; }   // the button the finger last came down on
    void arm() { m_armed = true; }
    void disarm() { m_armed = false; }
    bool isArmed() const { return m_armed; }

    void startLine(engine::Vec2 point);
    void stopLine();   // the line is out; its trail stays until cleared
    bool isDrawingLine() const { return m_drawingLine; }
    void extendLine(const std::vector<engine::Vec2>& points);
    void clearLine() { m_linePoints.clear(); }
    std::vector<engine::Vec2>& linePoints() { return m_linePoints; }   // oldest first

    bool cracklesThisFrame(bool burnt);   // once each 6 frames in a row that the line burns

private:
    engine::Rect m_buttonAreas[3];
    int m_pressed = kNoButton;
    bool m_armed = false;
    bool m_drawingLine = false;
    std::vector<engine::Vec2> m_linePoints;
    int m_burnFrames = 0;   // frames in a row the line has burnt a monster
};
