#pragma once
#include <map>
#include <string>
#include <vector>

// The text recipes of content/sounds/. An effect is a stack of voices mixed together; a music
// track is a tempo and a few note tracks played in bars. Both are plain text so that a designer can
// tune a sound by editing numbers.

// One voice of an effect: an oscillator (or noise) with a pitch sweep and an envelope.
struct Voice {
    std::string wave = "sine";   // sine, square, saw, triangle, noise
    float freq = 440;            // start pitch in Hz (noise: low-pass cut-off)
    float to = 0;                // end pitch (0 = no sweep)
    float start = 0;             // seconds after the effect starts
    float dur = 0.2f;            // seconds
    float attack = 0.005f;       // seconds to full volume
    float decay = 0;             // exponential fade rate per second (0 = hold, then a short release)
    float vol = 0.5f;
    float vibrato = 0;   // Hz of pitch wobble (depth 3 %)
};

struct EffectRecipe {
    int id = 0;
    std::vector<Voice> voices;
};

// A note track: notes such as "A3", "C#4", "." (rest) or "-" (hold), one per step; "|" is ignored.
struct NoteTrack {
    Voice voice;   // wave, volume, envelope; pitch comes from the notes
    std::vector<std::string> steps;
    bool drums = false;   // steps are k (kick), s (snare), h (hat), . (rest)
};

struct MusicRecipe {
    int id = 0;
    float bpm = 120;
    int stepsPerBeat = 2;
    std::vector<NoteTrack> tracks;
};

struct SoundBook {
    std::vector<EffectRecipe> effects;
    std::vector<MusicRecipe> music;
};

// Parses recipe text; on a fault appends "file:line: message" to `errors` and skips the line.
void parseSoundRecipes(const std::string& text, const std::string& fileName, SoundBook& book, std::vector<std::string>& errors);
