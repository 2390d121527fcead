// The browser's host: the desktop host in a page. The browser owns the loop (one step per animation
// frame), the content is preloaded at /Resources, and the profile's folder is the browser's lasting
// storage, mounted and read in by the page script before main runs; the settings file is kept there
// too. The page is told the language the game speaks, and tells the game when it asks to be turned.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "GameApplication.h"
#include "InputScript.h"
#include "TreeDump.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kResources = "/Resources";
constexpr const char* kLastingStorage = "/persistent";

desktop::DesktopHost* g_host = nullptr;   // lives as long as the page: the browser calls into it
double g_stepMilliseconds = 0;            // the time the steps took since the page's test last asked
unsigned g_steps = 0;
std::string g_pageLanguage;   // the language the page was last told

// The page's own texts (loading, notices) follow the game's language: the one remembered in the
// settings can differ from the browser's, and the settings screen changes it.
void tellPageTheLanguage()
{
    const std::string language = desktop::gameLanguage();
    if (language == g_pageLanguage) return;
    g_pageLanguage = language;
    EM_ASM({ Module.setLanguage(UTF8ToString($0)); }, language.c_str());
}

void stepFrame()
{
    if (!g_host->isFinished()) {
        g_host->setTurnedAway(EM_ASM_INT({ return Module.asksToBeTurned(); }) != 0);
        const double start = emscripten_get_now();
        g_host->stepWindow();
        g_stepMilliseconds += emscripten_get_now() - start;
        ++g_steps;
        tellPageTheLanguage();
        return;
    }
    emscripten_cancel_main_loop();
    const int code = g_host->finish();
    EM_ASM({ Module.gameEnded($0); }, code);
}

}   // namespace

// What the page's test reads: the ticks the game has run (to hold against the browser's frames),
// the mean time of a step since the last call, whether the game is paused (a fight's pause screen),
// and the class of the screen in front (of the root layer when it shows no separate screens).
extern "C" EMSCRIPTEN_KEEPALIVE double outpost_ticks()
{
    return g_host ? static_cast<double>(g_host->ticksRun()) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double outpost_take_step_milliseconds()
{
    const double mean = g_steps ? g_stepMilliseconds / g_steps : 0;
    g_stepMilliseconds = 0;
    g_steps = 0;
    return mean;
}

extern "C" EMSCRIPTEN_KEEPALIVE int outpost_paused()
{
    return engine::Director::shared()->isPaused() ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* outpost_screen()
{
    static std::string name;
    engine::Node* root = desktop::rootLayerOf(engine::Director::shared()->getRunningScene());
    engine::Node* screen = root ? desktop::currentScreenOf(*root) : nullptr;
    name = screen ? desktop::classNameOf(*screen) : root ? desktop::classNameOf(*root) : "";
    return name.c_str();
}

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    desktop::ParsedCommandLine parsed = desktop::parseCommandLine(args, kResources);
    if (!parsed.options || parsed.options->headless || !parsed.options->inputFile.empty()) {
        const std::string error = parsed.options ? "a page runs in its window, with live input" : parsed.error;
        std::fprintf(stderr, "outpost: %s\n%s", error.c_str(), desktop::usageText());
        return 2;
    }
    if (parsed.options->saveDir.empty()) parsed.options->saveDir = kLastingStorage;
    setenv("XDG_CONFIG_HOME", kLastingStorage, 1);   // the settings file: <lasting storage>/Outpost/settings.json

    // Every file the game replaced whole goes to IndexedDB (the page script queues the syncs).
    engine::FileUtils::shared().setPersistHook([] { EM_ASM({ Module.persistFiles(); }); });

    g_host = new desktop::DesktopHost(std::move(*parsed.options), desktop::InputScript());
    if (const int refused = g_host->start()) return refused;
    tellPageTheLanguage();
    emscripten_set_main_loop(stepFrame, 0, 1);   // 0: the browser's own frame rate
    return 0;
}
