#pragma once
#include <vector>

#include "sounds/SoundRecipe.h"

// Renders recipes into mono samples in [-1, 1] at kSampleRate. Deterministic: the same recipe
// always gives the same samples, so builds are reproducible.
constexpr int kSampleRate = 22050;

std::vector<float> renderEffect(const EffectRecipe& effect);
// One pass of the track; its length is a whole number of steps so that it loops without a seam.
std::vector<float> renderMusic(const MusicRecipe& music);
// Parses "A3", "C#4", "Eb2" into Hz; 0 when the text is not a note.
float noteFrequency(const std::string& note);
