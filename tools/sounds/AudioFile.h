#pragma once
#include <string>
#include <vector>

// Writers for the two sound formats the game ships: 16-bit PCM WAV for effects and Ogg Vorbis for
// music. Mono samples in [-1, 1]. Return false (and say why in `error`) when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);
