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

AssertionHook& assertionHook()
{
    static AssertionHook current;
    return current;
}

void emit(const std::string& line)
{
    if (sink()) sink()(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}
} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    emit(line);
}

void setLogSink(LogSink newSink)
{
    sink() = std::move(newSink);
}

void logAssertion(const std::string& message, const std::string& operation, const std::string& source, int line)
{
    emit("Assert failed: " + message + " (" + operation + ", " + source + ":" + std::to_string(line) + ")");
    if (assertionHook()) assertionHook()(AssertionRecord{message, operation, source, line});
}

void setAssertionHook(AssertionHook hook)
{
    assertionHook() = std::move(hook);
}

} // namespace engine
