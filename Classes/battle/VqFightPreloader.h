#pragma once
#include <functional>
#include <string>
#include <vector>

// What the fight of the current gate will show, loaded during its countdown, one picture or sheet
// a frame, so that no frame of the fight decodes a picture: its monsters' animations, every effect
// of the effect table, every prop's and buff's picture, the fixed pictures, sheets and bitmap
// fonts, the impact spark's layout, and the pictures of the victory and defeat screens. Loads only
// into the caches the game reads anyway; changes nothing of the fight. Owns its list of loads.
class VqEffectPool;

class VqFightPreloader {
public:
    // Off by default: a headless fight has no frame to spare the loads, which would only slow it
    // down; a window turns it on.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    void plan(VqEffectPool& sparks);   // the loads of the current gate, in order (none when off)
    bool loadNext();                   // one load; false once all are done
    bool done() const { return m_next >= m_loads.size(); }

private:
    void planMonster(int monsterId);
    void planEffect(int effectId);
    void planPicture(const std::string& path);

    std::vector<std::function<void()>> m_loads;
    std::vector<int> m_planned;   // monster and effect ids already in the list
    std::size_t m_next = 0;
};
