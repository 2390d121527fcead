#pragma once
#include <climits>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A frame animation's data: the frames in order, how long each shows (delay per unit), how many
// times the whole list plays, and whether the sprite gets back the frame it showed before once the
// animation stops. Retains its frames. Run it on a sprite through an Animate action.
class Animation : public Ref {
public:
    static constexpr unsigned kLoopForever = UINT_MAX;

    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    // Frames (null frames are left out)
    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFileName(const std::string& path);   // the whole picture; log + nothing when missing
    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return m_frames; }

    // Timing
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }   // kLoopForever: plays until stopped
    unsigned getLoops() const { return m_loops; }
    bool isEndless() const { return m_loops == kLoopForever; }
    float getDuration() const { return m_delayPerUnit * m_frames.size(); }   // one pass over the frames

    // Off unless switched on.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    std::vector<Ptr<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}   // namespace engine
