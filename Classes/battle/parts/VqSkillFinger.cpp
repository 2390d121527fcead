/*
 * Maps finger positions to three button rectangles, collects the points of the drawn line and
 * times its crackle by counting calls.
 */
#include "battle/parts/VqSkillFinger.h"

namespace {
constexpr int kBurnSoundFrames = 6;   // one crackle per burn's effect (0.1 s) while the line burns
}   // namespace

void VqSkillFinger::setButtonArea(int button, const engine::Rect& area)
{
    // Any index outside 0 to 2 is dropped, which keeps the write inside the array.
    if (button >= 0 && button < 3) m_buttonAreas[button] = area;
}

int VqSkillFinger::buttonAt(engine::Vec2 point) const
{
    // Areas without a positive width are skipped, and where two overlap the lower index wins.
    for (int k = 0; k < 3; ++k)
        if (m_buttonAreas[k].size.width > 0 && m_buttonAreas[k].containsPoint(point)) return k;
    return kNoButton;
}

engine::Vec2 VqSkillFinger::buttonCentre(int button) const
{
    // The index is used as given, so it must be 0 to 2; kNoButton has no centre.
    const engine::Rect& area = m_buttonAreas[button];
    return area.origin + engine::Vec2{area.size.width / 2, area.size.height / 2};
}

void VqSkillFinger::startLine(engine::Vec2 point)
{
    m_linePoints.push_back(point);
    m_drawingLine = true;
}

void VqSkillFinger::stopLine()
{
    m_drawingLine = false;
}

void VqSkillFinger::extendLine(const std::vector<engine::Vec2>& points)
{
    m_linePoints.insert(m_linePoints.end(), points.begin(), points.end());
}

bool VqSkillFinger::cracklesThisFrame(bool burnt)
{
    if (!burnt) {
        // Restarting the count makes the next burning frame crackle at once.
        m_burnFrames = 0;
        return false;
    }
    // The count is tested before it grows, so frames 0, 6 and 12 of an unbroken burn return true.
    return m_burnFrames++ % kBurnSoundFrames == 0;
}
