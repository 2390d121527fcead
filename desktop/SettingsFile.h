#pragma once
#include <optional>
#include <string>

namespace desktop {

// What the desktop remembers between runs: the sound switches, the language chosen on the settings
// screen, and the window as it was left.
struct DesktopSettings {
    bool music = true;
    bool effects = true;
    int windowWidth = 800;
    int windowHeight = 480;
    std::optional<int> windowX, windowY;   // nothing: the window opens centred
    bool fullscreen = false;
    bool stretch = false;    // the picture fills the window whatever its shape, unbarred
    float musicVolume = 1;   // the settings screen's sliders, 0..1
    float effectsVolume = 1;
    std::optional<std::string> language;   // "zh" or "en"; nothing: the player never chose one

    bool operator==(const DesktopSettings& other) const;
    bool operator!=(const DesktopSettings& other) const { return !(*this == other); }
};

// The settings file: JSON in the user's configuration directory. Reading never fails: a missing
// file gives the defaults silently; a damaged one, or one that cannot be read (not a regular
// file, too large, a read error), gives the defaults and one log line (and is replaced at the
// next save). Saving replaces the file whole, as the profile is (engine::SafeFile), so a crash
// never leaves half a file.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}

    // <the configuration folder>/Outpost/settings.json (UserFolders); empty when the user has no home.
    static std::string defaultPath();

    const std::string& path() const { return m_path; }
    // `damaged` (when given) tells a damaged or unreadable file from a missing one.
    DesktopSettings load(bool* damaged = nullptr) const;
    bool save(const DesktopSettings& settings) const;   // logs one line when it cannot

    // The text of a settings file, and back (nothing when the text is not a settings file).
    static std::string format(const DesktopSettings& settings);
    static std::optional<DesktopSettings> parse(const std::string& text);

private:
    std::string m_path;
};

}   // namespace desktop
