#pragma once
#include <functional>
#include <string>

namespace engine {

// One sink for every log line of the engine and the game; tests swap it to capture lines. A line
// is always one line: breaks inside it become spaces.
//
// Two levels: log() for what a user should see (a warning or an error: a missing file, a device
// that does not open), logDebug() for the trace of what the program does. A sink set here gets
// both; the default sink, standard error, shows trace lines only when verbose.
using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(LogSink sink);      // an empty sink restores the default (standard error)
void setLogVerbose(bool verbose);   // standard error shows trace lines too (default: off)

// An assertion message never stops the program: it is logged as one line and handed to the hook.
struct AssertionRecord {
    std::string message;
    std::string operation;
    std::string source;   // source path without extension, e.g. "src/Loader"
    int line = 0;
};
using AssertionHook = std::function<void(const AssertionRecord&)>;

void logAssertion(const std::string& message, const std::string& operation, const std::string& source, int line);
void setAssertionHook(AssertionHook hook);   // an empty hook removes it

}   // namespace engine
