/*
 * Renders sound recipes into mono samples at kSampleRate. renderEffect and renderMusic size a
 * buffer, let addVoice mix each voice into it at its offset, and end with normalise. Music first
 * turns its steps into voices, through noteFrequency for notes and drumVoice for drum letters.
 * Noise seeds start at the recipe's id and rise by one per voice, so rendering a recipe again
 * repeats the same noise.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kPi = 3.14159265f;

// A linear congruential generator that relies on unsigned wrap-around. The low 8 bits, its least
// random ones, are dropped; the other 24 are scaled to the range from -1 up to just below 1.
struct NoiseSource {
    uint32_t state;
    float next()
    {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// Only the fraction of the phase counts, so it may grow without limit. A name not listed gives a
// sine. Square and saw are kept below full level; the triangle starts at 1, reaches -1 at half a
// cycle and returns.
float oscillator(const std::string& wave, float phase)   // phase in cycles
{
    float p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5f ? 0.6f : -0.6f;
    if (wave == "saw") return (2 * p - 1) * 0.7f;
    if (wave == "triangle") return 4 * std::fabs(p - 0.5f) - 1;
    return std::sin(2 * kPi * p);
}

// Adds one voice into `out` starting at sample `offset`, with its pitch sweep and envelope.
void addVoice(const Voice& voice, std::size_t offset, uint32_t seed, std::vector<float>& out)
{
    const int count = int(voice.dur * kSampleRate);
    // The closing fade lasts 20 ms, or a quarter of a voice shorter than 80 ms, so that the sound
    // does not end in a click.
    const float release = std::min(0.02f, voice.dur / 4);
    NoiseSource noise{seed * 2654435761u + 1};
    float phase = 0, lowpassed = 0;
    for (int i = 0; i < count; ++i) {
        float t = float(i) / kSampleRate;
        float progress = t / voice.dur;
        // The sweep moves by equal ratios in equal times: from 440 to 110 it passes 220 halfway.
        float freq = voice.to > 0 ? voice.freq * std::pow(voice.to / voice.freq, progress) : voice.freq;
        if (voice.vibrato > 0) freq *= 1 + 0.03f * std::sin(2 * kPi * voice.vibrato * t);
        float sample;
        if (voice.wave == "noise") {
            // For noise the frequency steers a one-pole low-pass filter, so a sweep moves the
            // cut-off.
            float alpha = 1 - std::exp(-2 * kPi * freq / kSampleRate);
            lowpassed += alpha * (noise.next() - lowpassed);
            sample = lowpassed * 1.5f;
        } else {
            // Phase is summed step by step because the frequency may change; computing it from t
            // would make the wave jump.
            phase += freq / kSampleRate;
            sample = oscillator(voice.wave, phase);
        }
        float envelope = voice.attack > 0 ? std::min(1.0f, t / voice.attack) : 1.0f;
        if (voice.decay > 0) envelope *= std::exp(-voice.decay * t);
        float remaining = voice.dur - t;
        if (remaining < release) envelope *= remaining / release;
        std::size_t at = offset + std::size_t(i);
        if (at < out.size()) out[at] += sample * envelope * voice.vol;
    }
}

// Only turns down: a loudest sample of 1.8 with a peak of 0.9 halves everything, while quieter
// sound and silence stay as they are.
void normalise(std::vector<float>& samples, float peak)
{
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > peak)
        for (float& s : samples) s *= peak / loudest;
}

Voice drumVoice(char kind, float volume)
{
    Voice v;
    v.vol = volume;
    switch (kind) {
    case 'k':
        v.wave = "sine";
        v.freq = 150;
        v.to = 45;
        v.dur = 0.18f;
        v.decay = 18;
        break;
    case 's':
        v.wave = "noise";
        v.freq = 5000;
        v.dur = 0.14f;
        v.decay = 24;
        break;
    default:
        v.wave = "noise";
        v.freq = 9000;
        v.dur = 0.05f;
        v.decay = 70;
        v.vol *= 0.5f;
        break;
    }
    return v;
}

}   // namespace

// Returns 0 for whatever is not a note, rests and holds included. A4 gives (4 + 1) * 12 + 9 = 69
// and so 440 Hz; each 12 more doubles it.
float noteFrequency(const std::string& note)
{
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int n = semitone[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#')
        ++n, ++i;
    else if (note[i] == 'b')
        --n, ++i;
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return 0;
    int midi = (note[i] - '0' + 1) * 12 + n;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::vector<float> renderEffect(const EffectRecipe& effect)
{
    float length = 0;
    for (const Voice& v : effect.voices) length = std::max(length, v.start + v.dur);
    std::vector<float> out(std::size_t(length * kSampleRate) + 1, 0.0f);
    uint32_t seed = uint32_t(effect.id);
    for (const Voice& v : effect.voices) addVoice(v, std::size_t(v.start * kSampleRate), seed++, out);
    normalise(out, 0.9f);
    return out;
}

std::vector<float> renderMusic(const MusicRecipe& music)
{
    // At 120 beats a minute and 2 steps a beat, a step lasts 0.25 s.
    const double stepSeconds = 60.0 / music.bpm / music.stepsPerBeat;
    std::size_t steps = 0;
    for (const NoteTrack& track : music.tracks) steps = std::max(steps, track.steps.size());
    const std::size_t total = std::size_t(steps * stepSeconds * kSampleRate);
    // Render with a tail, then fold the tail back onto the start so the loop point is seamless.
    std::vector<float> out(total + kSampleRate * 2, 0.0f);
    uint32_t seed = uint32_t(music.id);
    for (const NoteTrack& track : music.tracks) {
        std::size_t length = track.steps.size();
        // The longest track sets the length and shorter ones repeat: 4 steps under 16 play four
        // times.
        for (std::size_t s = 0; s < steps; ++s) {
            const std::string& step = track.steps[s % length];
            std::size_t at = std::size_t(s * stepSeconds * kSampleRate);
            if (track.drums) {
                // One step may hold several letters, so "kh" strikes both at once.
                for (char kind : step)
                    if (kind == 'k' || kind == 's' || kind == 'h') addVoice(drumVoice(kind, track.voice.vol), at, seed++, out);
                continue;
            }
            float freq = noteFrequency(step);
            if (freq <= 0) continue;
            // Counts the "-" steps that follow: "A3 - - C4" holds A3 for 3 steps. A hold may run
            // into the track's repeat but not past the end of the piece.
            std::size_t held = 1;
            while (s + held < steps && track.steps[(s + held) % length] == "-") ++held;
            Voice voice = track.voice;
            voice.freq = freq;
            voice.to = 0;
            // The 5 % left out separates a note from the next.
            voice.dur = float(held * stepSeconds) * 0.95f;
            addVoice(voice, at, seed++, out);
        }
    }
    // The fold must precede the resize, which cuts the tail off, and normalise comes last because
    // the added tail can raise the peak.
    for (std::size_t i = total; i < out.size(); ++i) out[i - total] += out[i];
    out.resize(total);
    normalise(out, 0.8f);
    return out;
}
