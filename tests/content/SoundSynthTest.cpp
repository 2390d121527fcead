/*
 * Follows a sound from recipe text to file: the parser fills a SoundBook, the synth renders its
 * effects and music to float samples, and the writers store samples as WAV or Ogg Vorbis. The
 * stages are tested apart, with small inputs whose length, pitch or bytes can be worked out by
 * hand. Faults come back as text, in a list from the parser and in one string from the writers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "sounds/AudioFile.h"
#include "sounds/SoundRecipe.h"
#include "sounds/Synth.h"

namespace {

// Returns the book even when there were faults, so a test can see what was kept. The name
// "test.txt" is what the messages quote.
SoundBook parse(const std::string& text, std::vector<std::string>& errors)
{
    SoundBook book;
    parseSoundRecipes(text, "test.txt", book, errors);
    return book;
}

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty string, which
// the checks on size or content then catch.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SoundRecipe, VoicesWithOneIdAreMixedIntoOneEffect)
{
    std::vector<std::string> errors;
    SoundBook book = parse("# a comment\n80003 wave=square freq=1000 dur=0.1\n80003 wave=noise start=0.05 dur=0.2 # tail\n"
                           "80004 freq=500 to=250 dur=0.3\n",
                           errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(book.effects.size(), 2u);
    ASSERT_EQ(book.effects[0].voices.size(), 2u);
    EXPECT_EQ(book.effects[0].voices[1].wave, "noise");
    EXPECT_FLOAT_EQ(book.effects[0].voices[1].start, 0.05f);
    EXPECT_FLOAT_EQ(book.effects[1].voices[0].to, 250);
}

TEST(SoundRecipe, FaultsNameTheLineAndSkipIt)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"80003 wave=buzz dur=0.1", "test.txt:1: unknown wave \"buzz\""},
        {"80003 freq=loud", "test.txt:1: \"freq\" needs a number, got \"loud\""},
        {"80003 pitch=3", "test.txt:1: unknown key \"pitch\""},
        {"80003 dur=0", "test.txt:1: dur must be between 0 and 60 seconds"},
        {"\ntrack notes=\"A4\"", "test.txt:2: a track must follow a music line"},
        {"music 80000 bpm=90\ntrack wave=sine", "test.txt:2: a track needs notes=\"...\""},
        {"boom freq=3", "test.txt:1: expected a sound id, \"music\" or \"track\", got \"boom\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        SoundBook book = parse(c.text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.message);
        // A refused line must not leave an effect without voices behind its id.
        EXPECT_TRUE(book.effects.empty()) << c.text;
    }
}

TEST(SoundSynth, NoteNamesGiveEqualTemperedPitches)
{
    struct Case {
        const char* note;
        float hz;
    };
    // Each semitone is a factor of 2^(1/12) from A4 = 440 Hz. C4 lies nine semitones lower: 440 *
    // 2^(-9/12) = 261.63.
    const Case cases[] = {{"A4", 440}, {"A3", 220}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Bb2", 116.54f}, {"E5", 659.26f}};
    for (const Case& c : cases) EXPECT_NEAR(noteFrequency(c.note), c.hz, 0.05f) << c.note;
    // Zero is the answer for whatever is not a whole note name, including the "-" and "." that
    // note lists use between notes.
    for (const char* bad : {"", "H4", "A", "A#", "A9x", "-", "."}) EXPECT_EQ(noteFrequency(bad), 0) << bad;
}

TEST(SoundSynth, EffectIsAudibleBoundedAndAsLongAsItsLongestVoice)
{
    EffectRecipe effect{80039, {}};
    Voice boom;
    boom.wave = "noise";
    boom.freq = 600;
    boom.dur = 0.5f;
    boom.vol = 3;   // deliberately too loud: the mix is normalised
    Voice tail;
    tail.start = 0.4f;
    tail.dur = 0.3f;
    effect.voices = {boom, tail};
    std::vector<float> samples = renderEffect(effect);
    // The first voice ends at 0.5 s and the second at 0.4 + 0.3 = 0.7 s, so the later end sets the
    // length, not the sum of 0.8 s.
    EXPECT_NEAR(samples.size() / float(kSampleRate), 0.7f, 0.01f);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // The mix is scaled to a peak of at most 0.9; the last digit allows for float rounding.
    EXPECT_LE(peak, 0.9001f);
    EXPECT_GT(peak, 0.5f);
    EXPECT_EQ(renderEffect(effect), samples) << "rendering is deterministic";
}

TEST(SoundSynth, MusicLoopsOnAWholeNumberOfSteps)
{
    std::vector<std::string> errors;
    // At 120 beats a minute a beat lasts 0.5 s, and two steps a beat make a step 0.25 s. The "|"
    // takes no step, so the notes fill 8 steps, or 2 s, while the 4 drum steps last 1 s.
    SoundBook book = parse("music 80001 bpm=120 steps=2\ntrack notes=\"A3 - C4 . | E4 - - -\"\ndrums notes=\"k h s h\"\n", errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(book.music.size(), 1u);
    ASSERT_EQ(book.music[0].tracks.size(), 2u);
    std::vector<float> samples = renderMusic(book.music[0]);
    // 8 steps of a quarter second each: the longest track sets the length, the drums repeat.
    EXPECT_EQ(samples.size(), std::size_t(2 * kSampleRate));
    float lastSecond = 0;
    for (std::size_t i = kSampleRate; i < samples.size(); ++i) lastSecond = std::max(lastSecond, std::fabs(samples[i]));
    EXPECT_GT(lastSecond, 0.05f) << "the repeated drum track still plays in the second half";
}

TEST(SoundFiles, WavHeaderDescribesMonoSixteenBitPcm)
{
    // The process id in the name keeps test runs going on at the same time from writing each
    // other's file.
    auto path = std::filesystem::temp_directory_path() / ("outpost-sound-test-" + std::to_string(getpid()) + ".wav");
    std::string error;
    ASSERT_TRUE(writeWav(path.string(), {0.0f, 1.0f, -1.0f, 2.0f}, 22050, error)) << error;
    std::string bytes = readFile(path);
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    // The header takes 44 bytes, and four samples of two bytes make the other 8.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    // Reads a little-endian number from its highest byte down: 22050 is stored as 34, 86, 0, 0 and
    // comes back as 86 * 256 + 34. The cast keeps bytes above 127 from turning negative.
    auto le = [&](std::size_t at, int width) {
        unsigned v = 0;
        for (int i = width - 1; i >= 0; --i) v = v * 256 + (unsigned char)bytes[at + i];
        return v;
    };
    EXPECT_EQ(le(22, 2), 1u);   // mono
    EXPECT_EQ(le(24, 4), 22050u);
    EXPECT_EQ(le(34, 2), 16u);
    EXPECT_EQ(le(40, 4), 8u);       // four samples
    EXPECT_EQ(le(46, 2), 32767u);   // full scale
    EXPECT_EQ(le(50, 2), 32767u);   // clipped, not wrapped
}

TEST(SoundFiles, OggVorbisStreamStartsWithItsHeaders)
{
    auto path = std::filesystem::temp_directory_path() / ("outpost-sound-test-" + std::to_string(getpid()) + ".ogg");
    std::vector<float> tone(22050);
    // A step of 0.1 radian per sample at 22050 samples a second is a tone of about 351 Hz, one
    // second long and at half of full scale.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(float(i) * 0.1f);
    std::string error;
    ASSERT_TRUE(writeOggVorbis(path.string(), tone, 22050, error)) << error;
    std::string bytes = readFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(bytes.substr(0, 4), "OggS");
    EXPECT_NE(bytes.find("vorbis"), std::string::npos);
    EXPECT_GT(bytes.size(), 500u);
}

TEST(SoundFiles, UnwritablePathIsAnErrorNotACrash)
{
    std::string error;
    // The folder does not exist, so opening the file fails. The writer must return false and name
    // the path in its message.
    EXPECT_FALSE(writeWav("/nonexistent-folder/x.wav", {0.0f}, 22050, error));
    EXPECT_EQ(error, "cannot write /nonexistent-folder/x.wav");
}

}   // namespace
