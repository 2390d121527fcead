/*
 * Turns timed input text into events and back again, for replaying and recording runs. A single
 * line reader does all the checking and carries state between lines, so it must get them in file
 * order. A script either holds its events in memory or, when streamed, is checked whole, rewound
 * and then read on as playback asks for frames. The recorder writes events and dates through the
 * script's own formatters, which keeps recordings in the form the reader accepts.
 */
#include "InputScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/LocalClock.h"

namespace desktop {

namespace {
bool parseFrame(const std::string& text, unsigned long& frame)
{
    // Digits are checked by hand because strtoul would also take a sign or leading blanks: '+5'
    // and '-5' are refused, as is a number of eleven digits.
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    frame = std::strtoul(text.c_str(), nullptr, 10);
    return true;
}

bool parseCoordinate(const std::string& text, float& value)
{
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so '12px' ends early and is refused. The
    // finite test turns away 'inf', 'nan' and overflows such as 1e99, which strtof itself accepts.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// The shortest text that reads back as the same float.
std::string formatCoordinate(float value)
{
    char buffer[32];
    // Nine significant digits are enough for any float. 0.1f is done at six, while 16777216 needs
    // eight: six digits read back as 16777200 and seven as 16777220.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}
}   // namespace

// Reads an input file one line at a time, keeping only what the next line's checks need: the line
// number, the finger, the last frame and the start lines. Every way of reading a script uses it.
class InputLineReader {
public:
    enum class Outcome { Nothing, Event, Fault };

    explicit InputLineReader(std::string sourceName) : m_sourceName(std::move(sourceName)) {}

    Outcome read(std::string line, InputEvent& event)
    {
        // Blank and comment lines count too, so an error names the line as an editor shows it.
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
        if (fields.empty()) return Outcome::Nothing;
        // Only a separate '#' followed by one of these words is a start line; '#seed 5' and '#
        // note' are skipped as comments.
        if (fields[0] == "#" && fields.size() > 1 && (fields[1] == "seed" || fields[1] == "date" || fields[1] == "lang"))
            return readStart(fields);
        if (fields[0][0] == '#') return Outcome::Nothing;

        event = InputEvent();
        if (!parseFrame(fields[0], event.frame)) return fail("the frame must be a whole number, not '" + fields[0] + "'");
        // Equal frames pass, so several events can share a frame; 12 after 15 is a fault.
        if (m_lastFrame && event.frame < *m_lastFrame)
            return fail("frame " + fields[0] + " comes before frame " + std::to_string(*m_lastFrame));
        if (fields.size() < 2) return fail("an event is 'FRAME down|move|up X Y' or 'FRAME key back'");

        const std::string& kind = fields[1];
        if (kind == "key") {
            if (fields.size() != 3 || fields[2] != "back") return fail("the only key is 'back': 'FRAME key back'");
            event.type = InputEvent::Type::Back;
        } else if (kind == "down" || kind == "move" || kind == "up") {
            if (fields.size() != 4) return fail("'" + kind + "' needs X and Y: 'FRAME " + kind + " X Y'");
            if (!parseCoordinate(fields[2], event.x) || !parseCoordinate(fields[3], event.y))
                return fail("X and Y must be numbers, not '" + fields[2] + " " + fields[3] + "'");
            event.type = kind == "down" ? InputEvent::Type::Down : kind == "move" ? InputEvent::Type::Move : InputEvent::Type::Up;
            if (event.type == InputEvent::Type::Down && m_fingerDown) return fail("'down' while the finger is already down");
            if (event.type != InputEvent::Type::Down && !m_fingerDown) return fail("'" + kind + "' without a finger down");
            // Down and move leave the finger down and up lifts it. The back key does not touch
            // this state, so it may come between a down and its up.
            m_fingerDown = event.type != InputEvent::Type::Up;
        } else {
            return fail("unknown event '" + kind + "'; expected down, move, up or key");
        }
        // Setting this also ends the start section: readStart refuses its lines once a last frame
        // exists.
        m_lastFrame = event.frame;
        return Outcome::Event;
    }

    const std::string& error() const { return m_error; }
    const std::optional<uint32_t>& seed() const { return m_seed; }
    const std::optional<std::tm>& date() const { return m_date; }
    const std::optional<std::string>& language() const { return m_language; }

private:
    Outcome fail(const std::string& message)
    {
        m_error = m_sourceName + ":" + std::to_string(m_lineNumber) + ": " + message;
        return Outcome::Fault;
    }

    // The start of the recorded run: it decides the whole replay, so it comes first, once.
    Outcome readStart(const std::vector<std::string>& fields)
    {
        const std::string& what = fields[1];
        if (m_lastFrame) return fail("'# " + what + "' belongs before the first event");
        if ((what == "seed" && m_seed) || (what == "date" && m_date) || (what == "lang" && m_language))
            return fail("'# " + what + "' is given twice");
        // A missing value or surplus words give an empty value, so '# seed 1 2' fails the digit
        // test below instead of being half read.
        const std::string value = fields.size() == 3 ? fields[2] : "";
        if (what == "seed") {
            unsigned long long number = 0;
            // Ten digits fit in 64 bits, so the conversion cannot overflow and 4294967296 is read
            // exactly before the range test refuses it.
            const bool digits = !value.empty() && value.size() <= 10 && value.find_first_not_of("0123456789") == std::string::npos;
            if (digits) number = std::strtoull(value.c_str(), nullptr, 10);
            if (!digits || number > UINT32_MAX) return fail("'# seed' expects a number from 0 to 4294967295");
            m_seed = static_cast<uint32_t>(number);
        } else if (what == "lang") {
            if (value != "zh" && value != "en") return fail("'# lang' expects zh or en");
            m_language = value;
        } else {
            m_date = engine::LocalClock::parse(value);
            if (!m_date) return fail("'# date' expects YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
        }
        return Outcome::Nothing;
    }

    std::string m_sourceName;
    int m_lineNumber = 0;
    bool m_fingerDown = false;
    std::optional<unsigned long> m_lastFrame;
    std::optional<uint32_t> m_seed;
    std::optional<std::tm> m_date;
    std::optional<std::string> m_language;
    std::string m_error;
};

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& sourceName, std::string& error)
{
    std::vector<InputEvent> events;
    InputLineReader reader(sourceName);
    std::istringstream lines(text);
    InputEvent event;
    for (std::string line; std::getline(lines, line);) {
        const InputLineReader::Outcome outcome = reader.read(line, event);
        if (outcome == InputLineReader::Outcome::Fault) {
            error = reader.error();
            return std::nullopt;
        }
        if (outcome == InputLineReader::Outcome::Event) events.push_back(event);
    }
    // The start lines are copied over only after the loop, when the reader has seen them all. A
    // fault returns earlier and drops the events gathered so far.
    InputScript script(std::move(events));
    script.m_seed = reader.seed();
    script.m_date = reader.date();
    script.m_language = reader.language();
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the input file";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return parse(text, path, error);
}

std::optional<InputScript> InputScript::stream(const std::string& path, std::string& error)
{
    // Copies of a streamed script share this file and its reader, so playing one copy moves the
    // others on as well.
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*file) {
        error = path + ": cannot read the input file";
        return std::nullopt;
    }
    // The whole file is checked first, keeping nothing, so that a fault stops the run before it starts.
    InputLineReader checker(path);
    InputEvent event;
    for (std::string line; std::getline(*file, line);)
        if (checker.read(line, event) == InputLineReader::Outcome::Fault) {
            error = checker.error();
            return std::nullopt;
        }
    // Reading to the end has set the stream's fail state, in which seekg does nothing; it has to
    // be cleared before rewinding.
    file->clear();
    file->seekg(0);
    InputScript script;
    script.m_seed = checker.seed();
    script.m_date = checker.date();
    script.m_language = checker.language();
    script.m_file = std::move(file);
    // Playback needs a fresh reader: the checker still remembers the last frame and the start
    // lines, and would refuse the same file a second time.
    script.m_fileReader = std::make_shared<InputLineReader>(path);
    return script;
}

std::string InputScript::formatEvent(const InputEvent& event)
{
    const std::string frame = std::to_string(event.frame);
    switch (event.type) {
    case InputEvent::Type::Back: return frame + " key back";
    case InputEvent::Type::Down: return frame + " down " + formatCoordinate(event.x) + " " + formatCoordinate(event.y);
    case InputEvent::Type::Move: return frame + " move " + formatCoordinate(event.x) + " " + formatCoordinate(event.y);
    case InputEvent::Type::Up: return frame + " up " + formatCoordinate(event.x) + " " + formatCoordinate(event.y);
    }
    return frame;
}

std::string InputScript::formatDate(const std::tm& date)
{
    char buffer[80];   // room for six ints of any size, so no date is cut short
    // std::tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
                  date.tm_min, date.tm_sec);
    return buffer;
}

std::string InputScript::format() const
{
    std::string text;
    // Start lines go first because the reader refuses them after an event. For a streamed script,
    // only events read but not yet handed out would follow.
    if (m_seed) text += "# seed " + std::to_string(*m_seed) + "\n";
    if (m_date) text += "# date " + formatDate(*m_date) + "\n";
    if (m_language) text += "# lang " + *m_language + "\n";
    for (const InputEvent& event : m_events) text += formatEvent(event) + "\n";
    return text;
}

std::vector<InputEvent> InputScript::takeDue(unsigned long frame)
{
    // A script in memory keeps its events and only moves m_next: with frames 3, 5, 5 and 9, asking
    // for 5 gives three events and asking for 8 then gives none. A streamed one reads ahead here
    // and erases what it hands out.
    if (m_file) refill(frame);
    std::vector<InputEvent> due;
    while (m_next < m_events.size() && m_events[m_next].frame <= frame) due.push_back(m_events[m_next++]);
    if (m_file) {
        m_events.erase(m_events.begin(), m_events.begin() + std::ptrdiff_t(m_next));
        m_next = 0;
    }
    return due;
}

// Reads the file's events up to the first one after `frame` (which waits for its frame).
void InputScript::refill(unsigned long frame)
{
    InputEvent event;
    std::string line;
    // Frames never go back, so one event beyond `frame` proves that all due ones are read. With 4,
    // 7 and 9 in the file, frame 5 reads 4 and 7; frame 6 then reads nothing more.
    while ((m_events.empty() || m_events.back().frame <= frame) && std::getline(*m_file, line)) {
        const InputLineReader::Outcome outcome = m_fileReader->read(line, event);
        if (outcome == InputLineReader::Outcome::Event) m_events.push_back(event);
        if (outcome == InputLineReader::Outcome::Fault) {   // changed since it was checked
            engine::log("%s", m_fileReader->error().c_str());
            // Without the file, later calls treat the script as one in memory: events read before
            // the fault are still handed out, and then playback runs dry.
            m_file.reset();
            return;
        }
    }
}

InputRecorder::~InputRecorder()
{
    if (m_file) std::fclose(m_file);
}

bool InputRecorder::open(const std::string& path)
{
    // Opening again closes the earlier record first, and mode "w" empties an existing file. After
    // a failure the null handle turns both write methods into no-ops.
    if (m_file) std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file) engine::log("cannot write the input record %s", path.c_str());
    return m_file != nullptr;
}

// Call this once, before the first write: the reader refuses start lines that follow an event or
// are repeated.
void InputRecorder::writeStart(uint32_t seed, const std::tm& date, const std::string& language)
{
    if (!m_file) return;
    std::fprintf(m_file, "# seed %u\n# date %s\n", seed, InputScript::formatDate(date).c_str());
    if (!language.empty()) std::fprintf(m_file, "# lang %s\n", language.c_str());
    std::fflush(m_file);
}

void InputRecorder::write(const InputEvent& event)
{
    if (!m_file) return;
    std::fprintf(m_file, "%s\n", InputScript::formatEvent(event).c_str());
    std::fflush(m_file);
}

}   // namespace desktop
