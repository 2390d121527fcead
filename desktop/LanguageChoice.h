#pragma once
#include <functional>
#include <optional>
#include <string>

namespace desktop {

// The language of the desktop's locale, as the environment tells it: the first of LANGUAGE (a
// list, "zh_CN:en"), LC_ALL, LC_MESSAGES and LANG that is set and not empty; "zh" for a Chinese
// one (zh, zh_CN.UTF-8, zh_TW ...), "en" for any other, and for none.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::string localeLanguage(const EnvironmentLookup& variable);

// The language a run speaks: --lang when given; else a window takes the one the settings screen
// left (remembered), then the locale's; a headless run speaks Chinese, so that tests, bots and
// recordings read the same whatever the machine's locale.
std::string chooseLanguage(const std::optional<std::string>& commandLine, bool headless, const std::optional<std::string>& remembered,
                           const EnvironmentLookup& variable);

}   // namespace desktop
