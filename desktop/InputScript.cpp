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
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// The shortest text that reads back as the same float.
std::string formatCoordinate(float value)
{
    char buffer[32];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}
} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& sourceName, std::string& error)
{
    std::vector<InputEvent> events;
    std::optional<uint32_t> seed;
    std::optional<std::tm> date;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool fingerDown = false;
    auto fail = [&](const std::string& message) {
        error = sourceName + ":" + std::to_string(lineNumber) + ": " + message;
        return std::nullopt;
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
        if (fields.empty()) continue;
        if (fields[0] == "#" && fields.size() > 1 && (fields[1] == "seed" || fields[1] == "date")) {
            // The start of the recorded run: it decides the whole replay, so it comes first, once.
            const std::string& what = fields[1];
            if (!events.empty()) return fail("'# " + what + "' belongs before the first event");
            if ((what == "seed" && seed) || (what == "date" && date)) return fail("'# " + what + "' is given twice");
            const std::string value = fields.size() == 3 ? fields[2] : "";
            if (what == "seed") {
                unsigned long long number = 0;
                const bool digits = !value.empty() && value.size() <= 10 &&
                                    value.find_first_not_of("0123456789") == std::string::npos;
                if (digits) number = std::strtoull(value.c_str(), nullptr, 10);
                if (!digits || number > UINT32_MAX) return fail("'# seed' expects a number from 0 to 4294967295");
                seed = static_cast<uint32_t>(number);
            } else {
                date = engine::LocalClock::parse(value);
                if (!date) return fail("'# date' expects YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
            }
            continue;
        }
        if (fields[0][0] == '#') continue;

        InputEvent event;
        if (!parseFrame(fields[0], event.frame)) return fail("the frame must be a whole number, not '" + fields[0] + "'");
        if (!events.empty() && event.frame < events.back().frame)
            return fail("frame " + fields[0] + " comes before frame " + std::to_string(events.back().frame));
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
            if (event.type == InputEvent::Type::Down && fingerDown) return fail("'down' while the finger is already down");
            if (event.type != InputEvent::Type::Down && !fingerDown) return fail("'" + kind + "' without a finger down");
            fingerDown = event.type != InputEvent::Type::Up;
        } else {
            return fail("unknown event '" + kind + "'; expected down, move, up or key");
        }
        events.push_back(event);
    }
    InputScript script(std::move(events));
    script.m_seed = seed;
    script.m_date = date;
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
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.tm_year + 1900, date.tm_mon + 1,
                  date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
    return buffer;
}

std::string InputScript::format() const
{
    std::string text;
    if (m_seed) text += "# seed " + std::to_string(*m_seed) + "\n";
    if (m_date) text += "# date " + formatDate(*m_date) + "\n";
    for (const InputEvent& event : m_events) text += formatEvent(event) + "\n";
    return text;
}

std::vector<InputEvent> InputScript::takeDue(unsigned long frame)
{
    std::vector<InputEvent> due;
    while (m_next < m_events.size() && m_events[m_next].frame <= frame) due.push_back(m_events[m_next++]);
    return due;
}

InputRecorder::~InputRecorder()
{
    if (m_file) std::fclose(m_file);
}

bool InputRecorder::open(const std::string& path)
{
    if (m_file) std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file) engine::log("cannot write the input record %s", path.c_str());
    return m_file != nullptr;
}

void InputRecorder::writeStart(uint32_t seed, const std::tm& date)
{
    if (!m_file) return;
    std::fprintf(m_file, "# seed %u\n# date %s\n", seed, InputScript::formatDate(date).c_str());
    std::fflush(m_file);
}

void InputRecorder::write(const InputEvent& event)
{
    if (!m_file) return;
    std::fprintf(m_file, "%s\n", InputScript::formatEvent(event).c_str());
    std::fflush(m_file);
}

} // namespace desktop
