#pragma once
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// One timed input event, in design coordinates (800 x 480, y up). It is delivered just before
// the tick that makes frame `frame` (frames count from 1).
struct InputEvent {
    enum class Type { Down, Move, Up, Back };
    unsigned long frame = 0;
    Type type = Type::Down;
    float x = 0, y = 0;   // not used by Back

    bool operator==(const InputEvent& other) const { return frame == other.frame && type == other.type && x == other.x && y == other.y; }
};

// The timed input file: one event a line, `FRAME down|move|up X Y` or `FRAME key back`; blank
// lines and lines starting with '#' are skipped. Frames never go back; a finger moves or lifts only
// while it is down and goes down only while it is up. A recording starts with `# seed N`,
// `# date YYYY-MM-DDTHH:MM:SS` and `# lang zh|en`: the run it was made in, so that a replay starts
// from the same place and shows the same texts.
class InputScript {
public:
    // Nothing, and `error` set to one line naming the source and the line number, when malformed.
    static std::optional<InputScript> parse(const std::string& text, const std::string& sourceName, std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);
    // The same checks over the whole file, but playback reads the file as its frames come, so a
    // long script takes no memory beyond the events of one frame; events() stays empty.
    static std::optional<InputScript> stream(const std::string& path, std::string& error);
    static std::string formatEvent(const InputEvent& event);   // one line, without the newline

    explicit InputScript(std::vector<InputEvent> events = {}) : m_events(std::move(events)) {}
    const std::vector<InputEvent>& events() const { return m_events; }
    const std::optional<uint32_t>& seed() const { return m_seed; }
    const std::optional<std::tm>& date() const { return m_date; }
    const std::optional<std::string>& language() const { return m_language; }
    std::string format() const;
    static std::string formatDate(const std::tm& date);   // YYYY-MM-DDTHH:MM:SS

    // Playback: the events due up to and including `frame`, each handed out once.
    std::vector<InputEvent> takeDue(unsigned long frame);

private:
    void refill(unsigned long frame);

    std::vector<InputEvent> m_events;
    std::size_t m_next = 0;
    std::shared_ptr<std::ifstream> m_file;                 // streamed playback: the file, and
    std::shared_ptr<class InputLineReader> m_fileReader;   // the reader of its lines
    std::optional<uint32_t> m_seed;
    std::optional<std::tm> m_date;
    std::optional<std::string> m_language;
};

// Writes live input as it happens (one flushed line per event) so that a crash keeps the file.
// Owns the open file.
class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool open(const std::string& path);   // logs one line when the file cannot be written
    bool isOpen() const { return m_file != nullptr; }
    // The `# seed`, `# date` and (when given) `# lang` lines.
    void writeStart(uint32_t seed, const std::tm& date, const std::string& language = "");
    void write(const InputEvent& event);

private:
    std::FILE* m_file = nullptr;
};

}   // namespace desktop
