/*
 * Parses recipe text line by line into a SoundBook. The first word decides whether a line opens a
 * piece of music, adds a track to it or adds a voice to an effect; applyVoiceKeys reads the
 * settings of the last two. Two things carry over between lines: the music that tracks are added
 * to, and the last effect in the book, which takes further voices of the same id. A faulty line
 * adds nothing to the book, and parsing goes on with the next, so one run gathers the faults of
 * the whole text.
 */
#include "sounds/SoundRecipe.h"

#include <cstdlib>
#include <sstream>

namespace {

// Splits at blanks and tabs, except between quotes, which are dropped: notes="A3 . C4" comes out
// as the single word notes=A3 . C4. An unclosed quote runs to the end of the line.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) out.push_back(word), word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// The whole text must be a number, so "0.5s" fails. `out` is overwritten even then, so callers
// must look at the result first.
bool toFloat(const std::string& text, float& out)
{
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Applies key=value pairs to a voice; returns the first fault, empty when all were understood.
std::string applyVoiceKeys(const std::vector<std::string>& pairs, std::size_t from, Voice& voice, std::vector<std::string>* notes)
{
    // `from` skips the leading words the caller has already used, such as the id.
    for (std::size_t i = from; i < pairs.size(); ++i) {
        auto eq = pairs[i].find('=');
        if (eq == std::string::npos) return "expected key=value, got \"" + pairs[i] + "\"";
        std::string key = pairs[i].substr(0, eq), value = pairs[i].substr(eq + 1);
        if (key == "wave") {
            if (value != "sine" && value != "square" && value != "saw" && value != "triangle" && value != "noise")
                return "unknown wave \"" + value + "\"";
            voice.wave = value;
            continue;
        }
        // Only tracks pass a list for notes. For an effect voice the pointer is null, so the key
        // falls through and is refused as a number or as an unknown key. A second notes= adds to
        // the first.
        if (key == "notes" && notes) {
            std::istringstream in(value);
            for (std::string step; in >> step;)
                if (step != "|") notes->push_back(step);
            continue;
        }
        float number = 0;
        if (!toFloat(value, number)) return "\"" + key + "\" needs a number, got \"" + value + "\"";
        if (key == "freq")
            voice.freq = number;
        else if (key == "to")
            voice.to = number;
        else if (key == "start")
            voice.start = number;
        else if (key == "dur")
            voice.dur = number;
        else if (key == "attack")
            voice.attack = number;
        else if (key == "decay")
            voice.decay = number;
        else if (key == "vol")
            voice.vol = number;
        else if (key == "vibrato")
            voice.vibrato = number;
        else
            return "unknown key \"" + key + "\"";
    }
    // Checked once all keys are read, so the default is covered too. addVoice divides by dur and
    // relies on its being above zero.
    if (voice.dur <= 0 || voice.dur > 60) return "dur must be between 0 and 60 seconds";
    return {};
}

}   // namespace

void parseSoundRecipes(const std::string& text, const std::string& fileName, SoundBook& book, std::vector<std::string>& errors)
{
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    MusicRecipe* currentMusic = nullptr;
    auto fault = [&](const std::string& message) { errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + message); };
    while (std::getline(in, line)) {
        ++lineNumber;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;

        if (w[0] == "music") {
            // music ID bpm=N [steps=N]
            MusicRecipe music;
            // atoi gives 0 for text that is no number, so a missing id and a bad one are both
            // caught by the next test.
            music.id = std::atoi(w.size() > 1 ? w[1].c_str() : "0");
            if (music.id <= 0) {
                fault("music needs an id");
                // Forgetting the current music makes the tracks below report a fault; otherwise
                // they would join the piece before this one.
                currentMusic = nullptr;
                continue;
            }
            bool ok = true;
            for (std::size_t i = 2; i < w.size(); ++i) {
                auto eq = w[i].find('=');
                float number = 0;
                if (eq == std::string::npos || !toFloat(w[i].substr(eq + 1), number)) {
                    ok = false;
                    break;
                }
                std::string key = w[i].substr(0, eq);
                // renderMusic divides by both values. Steps are tested before the cut to a whole
                // number, so 2.5 becomes 2 and nothing accepted becomes 0.
                if (key == "bpm" && number > 0)
                    music.bpm = number;
                else if (key == "steps" && number >= 1)
                    music.stepsPerBeat = int(number);
                else {
                    ok = false;
                    break;
                }
            }
            if (!ok) {
                fault("music takes bpm=N and steps=N");
                currentMusic = nullptr;
                continue;
            }
            book.music.push_back(music);
            // Adding to the vector may move its elements, so the pointer is taken afresh after
            // each push_back.
            currentMusic = &book.music.back();
            continue;
        }
        if (w[0] == "track" || w[0] == "drums") {
            if (!currentMusic) {
                fault("a track must follow a music line");
                continue;
            }
            NoteTrack track;
            track.drums = w[0] == "drums";
            std::string problem = applyVoiceKeys(w, 1, track.voice, &track.steps);
            // renderMusic takes step numbers modulo the track's length, so an empty track must not
            // get into the book.
            if (problem.empty() && track.steps.empty()) problem = "a track needs notes=\"...\"";
            if (!problem.empty()) {
                fault(problem);
                continue;
            }
            currentMusic->tracks.push_back(track);
            continue;
        }
        // ID key=value ...  (one voice of effect ID; several lines with one id are mixed)
        currentMusic = nullptr;
        // From here the line belongs to an effect, and the music block has ended even if the id
        // turns out to be bad.
        int id = std::atoi(w[0].c_str());
        if (id <= 0) {
            fault("expected a sound id, \"music\" or \"track\", got \"" + w[0] + "\"");
            continue;
        }
        Voice voice;
        std::string problem = applyVoiceKeys(w, 1, voice, nullptr);
        if (!problem.empty()) {
            fault(problem);
            continue;
        }
        // Only the last effect is compared, so the voices of one effect must follow each other.
        // The book is shared between calls, so this also holds across the border of two files.
        if (book.effects.empty() || book.effects.back().id != id) book.effects.push_back({id, {}});
        book.effects.back().voices.push_back(voice);
    }
}
