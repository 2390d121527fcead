/*
 * Keeps the desktop settings between runs as a small JSON file. load() reads the text and hands it
 * to parse(), falling back to the defaults when there is no usable file; save() writes what
 * format() makes. parse() takes the file whole or not at all: one field of the wrong kind or out
 * of range rejects the rest as well.
 */
#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "UserFolders.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SafeFile.h"

namespace desktop {

namespace {
constexpr int kSmallestSide = 100, kLargestSide = 16384, kFarthestCorner = 100000;
constexpr std::size_t kMaxBytes = 64 * 1024;   // a settings file is a few hundred bytes

// The kind is tested first because get() throws on a value that is no number. 800.0 is refused,
// being a float.
bool isSide(const nlohmann::json& value)
{
    return value.is_number_integer() && value.get<long long>() >= kSmallestSide && value.get<long long>() <= kLargestSide;
}

// Negative corners are allowed, as a window can stand left of or above the main display.
bool isCorner(const nlohmann::json& value)
{
    return value.is_number_integer() && std::llabs(value.get<long long>()) <= kFarthestCorner;
}
}   // namespace

// A new setting has to be added here as well as in format() and parse(), or a change to it goes
// unnoticed by this comparison.
bool DesktopSettings::operator==(const DesktopSettings& other) const
{
    return music == other.music && effects == other.effects && windowWidth == other.windowWidth && windowHeight == other.windowHeight &&
           windowX == other.windowX && windowY == other.windowY && fullscreen == other.fullscreen && stretch == other.stretch &&
           musicVolume == other.musicVolume && effectsVolume == other.effectsVolume && language == other.language;
}

std::string SettingsFile::defaultPath()
{
    const std::string base = UserFolders::configHome();
    // The empty path is passed on as "no file": load() then gives the defaults and save() answers
    // false.
    return base.empty() ? std::string() : (std::filesystem::path(base) / "Outpost" / "settings.json").string();
}

std::string SettingsFile::format(const DesktopSettings& settings)
{
    // The ordered kind keeps the keys as inserted; plain json would sort them.
    nlohmann::ordered_json json;
    json["music"] = settings.music;
    json["effects"] = settings.effects;
    json["musicVolume"] = settings.musicVolume;
    json["effectsVolume"] = settings.effectsVolume;
    if (settings.language) json["language"] = *settings.language;
    nlohmann::ordered_json window;
    window["width"] = settings.windowWidth;
    window["height"] = settings.windowHeight;
    // Written as a pair or not at all, since parse() rejects a file with one corner alone.
    if (settings.windowX && settings.windowY) {
        window["x"] = *settings.windowX;
        window["y"] = *settings.windowY;
    }
    window["fullscreen"] = settings.fullscreen;
    window["stretch"] = settings.stretch;
    json["window"] = window;
    return json.dump(2) + "\n";
}

std::optional<DesktopSettings> SettingsFile::parse(const std::string& text)
{
    // With exceptions off, broken text gives a discarded value, which is no object and fails the
    // next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // Starts from the defaults, so a key the file lacks keeps its default.
    DesktopSettings settings;
    // Every field is optional (a file from an older game lacks some), but one of the wrong kind
    // means the file is not ours.
    auto readSwitch = [&](const nlohmann::json& from, const char* key, bool& into) {
        if (!from.contains(key)) return true;
        if (!from[key].is_boolean()) return false;
        into = from[key].get<bool>();
        return true;
    };
    // Both ends of 0 to 1 are allowed, and a whole number such as 1 passes too.
    auto readVolume = [&](const char* key, float& into) {
        if (!json.contains(key)) return true;
        if (!json[key].is_number() || json[key].get<double>() < 0 || json[key].get<double>() > 1) return false;
        into = json[key].get<float>();
        return true;
    };
    if (!readSwitch(json, "music", settings.music) || !readSwitch(json, "effects", settings.effects) ||
        !readVolume("musicVolume", settings.musicVolume) || !readVolume("effectsVolume", settings.effectsVolume))
        return std::nullopt;
    if (json.contains("language")) {
        if (!json["language"].is_string()) return std::nullopt;
        // A language this game does not speak (a newer game's) is left out, not taken as damage.
        const std::string language = json["language"].get<std::string>();
        if (language == "zh" || language == "en") settings.language = language;
    }
    if (!json.contains("window")) return settings;
    const nlohmann::json& window = json["window"];
    if (!window.is_object() || !readSwitch(window, "fullscreen", settings.fullscreen) || !readSwitch(window, "stretch", settings.stretch))
        return std::nullopt;
    if (window.contains("width") || window.contains("height")) {
        // A missing half is read as null and fails the test, so a width without a height rejects
        // the file.
        if (!isSide(window.value("width", nlohmann::json())) || !isSide(window.value("height", nlohmann::json()))) return std::nullopt;
        settings.windowWidth = window["width"].get<int>();
        settings.windowHeight = window["height"].get<int>();
    }
    if (window.contains("x") || window.contains("y")) {
        if (!isCorner(window.value("x", nlohmann::json())) || !isCorner(window.value("y", nlohmann::json()))) return std::nullopt;
        settings.windowX = window["x"].get<int>();
        settings.windowY = window["y"].get<int>();
    }
    return settings;
}

// The flag is optional. It stays false for an empty path or a missing file, and turns true when
// the file cannot be read or parsed.
DesktopSettings SettingsFile::load(bool* damaged) const
{
    if (damaged) *damaged = false;
    if (m_path.empty()) return {};
    const engine::SafeFile::Read file = engine::SafeFile::read(m_path, kMaxBytes);
    if (file.outcome == engine::SafeFile::Read::Outcome::Missing) return {};   // a first run: nothing remembered yet
    if (file.outcome == engine::SafeFile::Read::Outcome::Read)
        if (auto settings = parse(std::string(file.bytes.begin(), file.bytes.end()))) return *settings;
    const std::string why = file.outcome == engine::SafeFile::Read::Outcome::Read ? "is damaged" : "cannot be read (" + file.error + ")";
    engine::log("%s %s: the settings start again from the defaults", m_path.c_str(), why.c_str());
    if (damaged) *damaged = true;
    return {};
}

bool SettingsFile::save(const DesktopSettings& settings) const
{
    if (m_path.empty()) return false;
    std::error_code error;
    // The error is not looked at: if the folder could not be made, the replacement below fails and
    // save() answers false.
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
    const std::string text = format(settings);
    if (!engine::SafeFile::replace(m_path, std::vector<uint8_t>(text.begin(), text.end()))) return false;
    engine::FileUtils::shared().persistWritableFiles();   // a page keeps it with the profile
    return true;
}

}   // namespace desktop
