// Runs of the desktop host's readers: the input script, the command line and the settings file.
#include <string>
#include <vector>

#include "CommandLine.h"
#include "InputScript.h"
#include "SettingsFile.h"
#include "readers/FuzzWorld.h"
#include "readers/Runs.h"

namespace fuzzing {

void readInputScript(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<desktop::InputScript> script = desktop::InputScript::parse(text, "fuzz.txt", error);
    if (!script) return;
    // What is written reads back as the same events, and a streamed file plays the same events.
    const std::optional<desktop::InputScript> again = desktop::InputScript::parse(script->format(), "again.txt", error);
    if (!again || again->events() != script->events()) __builtin_trap();
    const ScratchFile file(writableDirectory(), "fuzz-input.txt", data, size);
    std::optional<desktop::InputScript> streamed = desktop::InputScript::stream(file.path(), error);
    if (!streamed) __builtin_trap();
    std::vector<desktop::InputEvent> played;
    for (const desktop::InputEvent& event : script->events())
        for (const desktop::InputEvent& due : streamed->takeDue(event.frame)) played.push_back(due);
    if (played != script->events()) __builtin_trap();
}

void readCommandLine(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(arg);
            arg.clear();
        } else if (data[i] != '\0') {   // a real argument cannot hold a zero byte
            arg += char(data[i]);
        }
    }
    if (!arg.empty()) args.push_back(arg);
    desktop::ParsedCommandLine parsed = desktop::parseCommandLine(args, writableDirectory());
    if (parsed.options)
        desktop::adoptRecordedStart(*parsed.options, 7u, std::nullopt);
    else if (parsed.error.empty() || parsed.error.find('\n') != std::string::npos)
        __builtin_trap();   // one line says why
}

void readSettings(const uint8_t* data, std::size_t size)
{
    const ScratchFile file(writableDirectory(), "fuzz-settings.json", data, size);
    const desktop::SettingsFile settings(file.path());
    const desktop::DesktopSettings loaded = settings.load();
    // Whatever was read (the defaults, for a damaged file) is saved whole and reads back the same.
    if (!settings.save(loaded) || settings.load() != loaded) __builtin_trap();
}

}   // namespace fuzzing
