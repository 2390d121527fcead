#pragma once
#include "engine/base/Ref.h"

// The one way the game makes sound: ids go through the sound table to "sound/<file>" and on to the
// engine's audio. Holds the music and effects switches (a value within 1e-6 of zero is off) and
// the priority mode, in which only the sounds that must never be missed play.
class VqSoundManager : public engine::Ref {
public:
    static VqSoundManager* shareSoundManager();
    static void reset();   // tests: forget the singleton
    bool init();           // both engine volumes to full

    void setMusicValue(float value) { mMusicValue = value; }
    float getMusicValue() const { return mMusicValue; }
    void setEffValue(float value) { mEffValue = value; }
    float getEffValue() const { return mEffValue; }

    void playMusicById(unsigned id);
    void playEffById(unsigned id);
    void playMusic(const char* path);
    void playEff(const char* path);
    void stopEff();
    void unloadEff(const char* path);
    void stopMusic(bool release);
    void pauseMusic();
    void resumeMusic();   // one of the two battle tracks, at random

    static bool isPriorityId(unsigned id);

    bool mPriorityMode = false;   // set and cleared by the battle and the result screens

private:
    VqSoundManager() = default;
    static bool isOn(float value);

    float mEffValue = 1.0f;
    float mMusicValue = 1.0f;
};
