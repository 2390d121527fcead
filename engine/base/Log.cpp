/*
 * Formats messages, reduces each to one line and hands it to the sink or to standard error. log(),
 * logDebug() and logAssertion() all end in emit(), which chooses the destination. The sink, the
 * verbose flag and the assertion hook are function-local statics, created on first use, so they
 * exist even when another static logs during startup.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink()
{
    static LogSink current;
    return current;
}

bool& verbose()
{
    static bool current = false;
    return current;
}

AssertionHook& assertionHook()
{
    static AssertionHook current;
    return current;
}

enum class Level { Debug, Warning };

// A message that spans lines (an SDL error, a dumped text) still reads as one line.
std::string oneLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Trailing breaks are already gone and leave no blanks: "a\nb\n" becomes "a b".
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

void emit(Level level, const std::string& text)
{
    const std::string line = oneLine(text);
    if (sink())
        sink()(line);
    else if (level != Level::Debug || verbose())
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Formats twice, first to measure and then to write. Measuring uses up its argument list, hence
// the copy. The length leaves out the terminator: 42 printed with %d measures 2 and needs 3 bytes.
// An empty or failed format gives an empty string.
std::string formatted(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}
}   // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    emit(Level::Warning, line);
}

void logDebug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    emit(Level::Debug, line);
}

void setLogVerbose(bool on)
{
    verbose() = on;
}

void setLogSink(LogSink newSink)
{
    sink() = std::move(newSink);
}

void logAssertion(const std::string& message, const std::string& operation, const std::string& source, int line)
{
    emit(Level::Warning, "Assert failed: " + message + " (" + operation + ", " + source + ":" + std::to_string(line) + ")");
    // Runs after the line is logged, and receives the message with its line breaks intact.
    if (assertionHook()) assertionHook()(AssertionRecord{message, operation, source, line});
}

void setAssertionHook(AssertionHook hook)
{
    assertionHook() = std::move(hook);
}

}   // namespace engine
