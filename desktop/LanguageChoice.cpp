/*
 * Picks the starting language: the command line wins, then a headless run's fixed "zh", then the
 * remembered choice, and last the locale variables.
 */
#include "LanguageChoice.h"

namespace desktop {

std::string localeLanguage(const EnvironmentLookup& variable)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (!value || !*value) continue;
        std::string first(value);
        first = first.substr(0, first.find(':'));   // LANGUAGE lists them in order of preference
        if (first.empty()) continue;
        // Only the first two letters count: zh_TW gives "zh", while fr_FR and C give "en".
        return first.rfind("zh", 0) == 0 ? "zh" : "en";
    }
    return "en";
}

std::string chooseLanguage(const std::optional<std::string>& commandLine, bool headless, const std::optional<std::string>& remembered,
                           const EnvironmentLookup& variable)
{
    if (commandLine) return *commandLine;
    if (headless) return "zh";
    if (remembered) return *remembered;
    return localeLanguage(variable);
}

}   // namespace desktop
