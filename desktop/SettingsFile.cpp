#include "SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace desktop {

namespace {
constexpr int kSmallestSide = 100, kLargestSide = 16384, kFarthestCorner = 100000;

bool isSide(const nlohmann::json& value)
{
    return value.is_number_integer() && value.get<long long>() >= kSmallestSide && value.get<long long>() <= kLargestSide;
}

bool isCorner(const nlohmann::json& value)
{
    return value.is_number_integer() && std::llabs(value.get<long long>()) <= kFarthestCorner;
}
} // namespace

bool DesktopSettings::operator==(const DesktopSettings& other) const
{
    return music == other.music && effects == other.effects && windowWidth == other.windowWidth &&
           windowHeight == other.windowHeight && windowX == other.windowX && windowY == other.windowY &&
           fullscreen == other.fullscreen && stretch == other.stretch && musicVolume == other.musicVolume &&
           effectsVolume == other.effectsVolume;
}

std::string SettingsFile::defaultPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // The convention: a relative XDG_CONFIG_HOME is to be ignored.
    if (config && *config && std::filesystem::path(config).is_absolute()) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (base / "Outpost" / "settings.json").string();
}

std::string SettingsFile::format(const DesktopSettings& settings)
{
    nlohmann::ordered_json json;
    json["music"] = settings.music;
    json["effects"] = settings.effects;
    json["musicVolume"] = settings.musicVolume;
    json["effectsVolume"] = settings.effectsVolume;
    nlohmann::ordered_json window;
    window["width"] = settings.windowWidth;
    window["height"] = settings.windowHeight;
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
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    DesktopSettings settings;
    // Every field is optional (a file from an older game lacks some), but one of the wrong kind
    // means the file is not ours.
    auto readSwitch = [&](const nlohmann::json& from, const char* key, bool& into) {
        if (!from.contains(key)) return true;
        if (!from[key].is_boolean()) return false;
        into = from[key].get<bool>();
        return true;
    };
    auto readVolume = [&](const char* key, float& into) {
        if (!json.contains(key)) return true;
        if (!json[key].is_number() || json[key].get<double>() < 0 || json[key].get<double>() > 1) return false;
        into = json[key].get<float>();
        return true;
    };
    if (!readSwitch(json, "music", settings.music) || !readSwitch(json, "effects", settings.effects) ||
        !readVolume("musicVolume", settings.musicVolume) || !readVolume("effectsVolume", settings.effectsVolume))
        return std::nullopt;
    if (!json.contains("window")) return settings;
    const nlohmann::json& window = json["window"];
    if (!window.is_object() || !readSwitch(window, "fullscreen", settings.fullscreen) ||
        !readSwitch(window, "stretch", settings.stretch))
        return std::nullopt;
    if (window.contains("width") || window.contains("height")) {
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

DesktopSettings SettingsFile::load(bool* damaged) const
{
    if (damaged) *damaged = false;
    if (m_path.empty()) return {};
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return {};   // a first run: nothing remembered yet
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (auto settings = parse(text)) return *settings;
    engine::log("%s is damaged: the settings start again from the defaults", m_path.c_str());
    if (damaged) *damaged = true;
    return {};
}

bool SettingsFile::save(const DesktopSettings& settings) const
{
    if (m_path.empty()) return false;
    namespace fs = std::filesystem;
    const fs::path target(m_path);
    const fs::path temporary = target.string() + ".tmp";
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << format(settings);
        out.flush();
        if (!out) {
            engine::log("cannot write the settings to %s", temporary.string().c_str());
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        engine::log("cannot replace the settings %s: %s", m_path.c_str(), error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace desktop
