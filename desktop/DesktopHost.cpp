#include "DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "ContentCheck.h"
#include "FrameClock.h"
#include "GameApplication.h"
#include "LanguageChoice.h"
#include "HostMusic.h"
#include "HostWindow.h"
#include "SaveFolder.h"
#include "Screenshot.h"
#include "TreeDump.h"
#include "WindowFrame.h"
#include "data/VqResourcePaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Image.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "profile/VqSaveFile.h"

namespace desktop {

namespace {
constexpr double kTick = 1.0 / 60;
constexpr int kMaxCatchUpTicks = 5;
constexpr int kTouchId = 0;
// A page may go full screen only at a player's gesture (a start in full screen would wait for the
// first click and take it): the browser's window opens as it is, whatever the settings remember.
#ifdef __EMSCRIPTEN__
constexpr bool kOpensInFullScreenAsLeft = false;
#else
constexpr bool kOpensInFullScreenAsLeft = true;
#endif

// A sound's id is the name of its file ("sound/80003.wav" -> 80003); other names stay text.
nlohmann::json soundId(const std::string& path)
{
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    const bool numeric =
        !stem.empty() && stem.size() < 10 && std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (numeric) return std::stoul(stem);
    return stem;
}

// A list of plays as a JSON array, written straight out: a long run's plays are never copied.
void writeSoundIds(std::FILE* out, const engine::AudioPlayLog& log, const std::vector<uint32_t>& plays)
{
    std::vector<std::string> ids;
    for (const std::string& name : log.names) ids.push_back(soundId(name).dump());
    std::fputc('[', out);
    for (std::size_t i = 0; i < plays.size(); ++i) std::fprintf(out, "%s%s", i ? "," : "", ids[plays[i]].c_str());
    std::fputc(']', out);
}

// The game's icon on the window, where the desktop shows one (the title bar, the task switcher).
void showGameIcon(SDL_Window* window)
{
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string path = files.fullPathForFilename(VqResourcePaths::kWindowIcon);
    const auto bytes = files.getFileData(path);
    engine::Image image;
    if (!bytes || !engine::Image::decode(*bytes, path, image)) return;   // both log the path
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

nlohmann::ordered_json fightJson(const std::optional<VqFightView>& fight)
{
    if (!fight) return nullptr;
    nlohmann::ordered_json summary;
    summary["gate"] = fight->gateId;
    switch (fight->result) {
    case VqFightView::Result::Running: summary["result"] = "running"; break;
    case VqFightView::Result::Win: summary["result"] = "win"; break;
    case VqFightView::Result::Lose: summary["result"] = "lose"; break;
    }
    summary["grade"] = fight->result == VqFightView::Result::Win ? nlohmann::ordered_json(fight->grade) : nlohmann::ordered_json();
    summary["kills"] = fight->kills;
    summary["hp"] = fight->hp;
    summary["hpTotal"] = fight->hpTotal;
    summary["gold"] = fight->goldReward;
    const VqFightStats& stats = fight->stats;
    summary["bonusGold"] = stats.bonusGold;
    summary["rageFills"] = fight->rageFills;
    summary["lowestHp"] = stats.lowestHp;
    summary["fightFrames"] = stats.frames;
    summary["spawned"] = stats.spawned;
    summary["killGold"] = stats.killGold;
    summary["shotGold"] = stats.shotGold;
    summary["shots"] = stats.shots;
    summary["firingFrames"] = stats.firingFrames;
    summary["hits"] = stats.hits;
    summary["skills"] = {{"strike", stats.strikes}, {"line", stats.lines}, {"bomb", stats.bombs}};
    summary["rageUses"] = stats.rageUses;
    summary["criticalShots"] = stats.criticalShots;
    summary["blows"] = {{"dodged", stats.blowsDodged}, {"absorbed", stats.blowsAbsorbed}};
    summary["skillDamage"] = {{"strike", stats.strikeDamage}, {"bomb", stats.bombDamage}, {"line", stats.lineDamage}};
    return summary;
}

}   // namespace

engine::Node* rootLayerOf(engine::Scene* scene)
{
    if (!scene) return nullptr;
    const auto& children = scene->getChildren();
    for (engine::Node* child : children)
        if (dynamic_cast<engine::Layer*>(child)) return child;
    return children.empty() ? nullptr : children.front();
}

DesktopHost::DesktopHost(Options options, InputScript input)
    : m_options(std::move(options)), m_input(std::move(input)), m_clock(kTick, kMaxCatchUpTicks),
      m_finger([this](InputEvent::Type type, engine::Vec2 at) {
          send(InputEvent{m_frame + 1, type, at.x, at.y});
      }),
      m_keyboardMouse(m_finger, [this] { sendBack(); }), m_pads(m_finger, [this] { sendBack(); }), m_settingsFile(std::string())
{
}

DesktopHost::~DesktopHost()
{
    m_pads.closeAll();
    // Scenes go first: their textures and sounds belong to the backends closed after them.
    engine::Director::reset();
    m_application.reset();
    engine::AudioEngine::shared().setBackend(nullptr);
    closeWindow();
    setHostWindowControls({});   // also a headless run's, which point at this host
}

int DesktopHost::run()
{
    if (const int failed = start()) return failed;
    if (m_options.headless) {
        while (!isFinished()) runFrame();
    } else {
        runWindowLoop();
    }
    return finish();
}

int DesktopHost::start()
{
    // Without its content the game would open a black window: say what is missing instead.
    if (const auto fault = contentFolderFault(m_options.resources)) {
        std::fprintf(stderr, "outpost: %s\n", fault->c_str());
        return 1;
    }
    // A write past the file-size limit fails as a full disk does, with the old profile in place,
    // instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    configureEngine();
    if (const int refused = holdSaveFolder()) return refused;
    if (m_options.gate && !isKnownGate(*m_options.gate)) {
        std::fprintf(stderr, "outpost: --gate %u: the gate table has no such gate\n", *m_options.gate);
        return 2;
    }
    if (!m_options.recordFile.empty()) {
        if (!m_recorder.open(m_options.recordFile)) return 1;
        // What a replay needs to start where this run started. The recorded session keeps the
        // time it started at, as its replay will, so that even the dates in its saves match.
        engine::LocalClock& clock = engine::LocalClock::shared();
        if (!clock.isFixed()) clock.setFixed(clock.now());
        m_recorder.writeStart(engine::Random::shared().seed(), clock.now(), m_language);
    }
    engine::Director& director = *engine::Director::shared();
    if (m_options.headless) {
        // Pixels are only needed for screenshots; without any, the null renderer keeps ticks cheap.
        director.setRenderBackend(m_options.screenshots.empty() ? engine::createNullBackend() : engine::createSdlOffscreenBackend());
        // Told its window, a headless run shows the screens as a window has them (the gallery).
        if (m_options.windowSizeGiven)
            setHostWindowControls({[this] { return m_pretendsFullscreen; }, [this](bool on) { m_pretendsFullscreen = on; }});
        engine::AudioEngine::shared().setBackend(std::make_unique<engine::RecordingBackend>(engine::RecordingBackend::Keep::PlaysOnly));
    } else {
        if (!openWindow()) return 1;
        if (auto device = engine::SdlMixerBackend::open()) engine::AudioEngine::shared().setBackend(std::move(device));
    }
    if (!launch()) return 1;
    // A headless run has no screen to say that it plays on without saving: it does not play.
    if (m_options.headless && VqSaveFile::shareSaveFile()->unreadableProfile()) return 1;
#ifndef __EMSCRIPTEN__
    if (!m_options.headless) setSavesInBackground(true);   // the page writes in its frame: it has no threads
#endif
    setPreloadsFights(!m_options.headless);
    // The remembered switches replace the launch's single answer, unless --mute has its run.
    if (!m_options.headless && !m_options.mute) setSoundSwitches({m_settings.music, m_settings.effects});
    m_switches = soundSwitches();
    if (!m_options.headless) {
        engine::AudioEngine::shared().setBackgroundMusicVolume(m_settings.musicVolume);
        engine::AudioEngine::shared().setEffectsVolume(m_settings.effectsVolume);
    }
    return 0;
}

int DesktopHost::finish()
{
    setSavesInBackground(false);   // the game ends with its last save on the disk
    if (m_options.headless) {
        writeExitLine(stdout);
        std::fflush(stdout);
    } else if (m_settings != m_savedSettings && m_settingsFile.save(m_settings)) {
        m_savedSettings = m_settings;
    }
    reportFilesNotReached();
    return m_fileFailed ? 1 : 0;
}

void DesktopHost::configureEngine()
{
    engine::setLogVerbose(m_options.verbose);
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setSearchPaths({m_options.resources});
    if (m_options.seed) {
        engine::Random::shared().setSeed(*m_options.seed);
    } else if (!m_options.headless) {
        // A person's game differs from run to run; a recording keeps the seed it was given.
        const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        engine::Random::shared().setSeed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
    }
    if (m_options.date) engine::LocalClock::shared().setFixed(*m_options.date);
    if (m_options.casual) m_bot = AutoPlayer(AutoPlayer::Style::Casual, engine::Random::shared().seed());
    if (!m_options.headless) {
        // Tests, bots and benchmarks run headless: what a person chose must not change their runs.
        m_settingsFile = SettingsFile(SettingsFile::defaultPath());
        bool damaged = false;
        m_settings = m_savedSettings = m_settingsFile.load(&damaged);
        if (damaged) m_settingsFile.save(m_settings);   // the defaults replace what cannot be read
    }
    setHostMusicOn(!m_options.mute && m_settings.music);
    m_language =
        chooseLanguage(m_options.language, m_options.headless, m_settings.language, [](const char* name) { return std::getenv(name); });
    setGameLanguage(m_language);
}

// One game a save folder, held for the life of the game: a second one would lose the first one's
// progress to its own saves. It is told and quits rather than play a game that could not be kept.
int DesktopHost::holdSaveFolder()
{
    const std::string folder = m_options.saveDir.empty() ? SaveFolder::defaultPath() : m_options.saveDir;
    if (folder.empty()) {
        std::fprintf(stderr, "outpost: no home folder to keep the profile in: set HOME or give --save-dir\n");
        return 1;
    }
    std::string error;
    switch (m_saveLock.take(folder, error)) {
    case FolderLock::Outcome::Taken: break;
    case FolderLock::Outcome::Unusable:
        std::fprintf(stderr, "outpost: cannot keep the profile in %s: %s\n", folder.c_str(), error.c_str());
        return 1;
    case FolderLock::Outcome::HeldElsewhere: {
        std::fprintf(stderr,
                     "outpost: another game is running on the save folder %s: this one quits so that neither loses the other's progress\n",
                     folder.c_str());
        if (!m_options.headless) {
            const std::string message = "另一个游戏正在使用存档文件夹：\n" + folder + "\n请先关闭那个游戏，以免进度互相覆盖。";
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Outpost", message.c_str(), nullptr);
        }
        return 1;
    }
    }
    engine::FileUtils::shared().setWritablePath(folder);
    return 0;
}

bool DesktopHost::launch()
{
    m_application = createGameApplication(m_options.gate.value_or(0));
    if (!m_application || !m_application->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "outpost: the game did not start\n");
        return false;
    }
    return true;
}

// ---- The end ----

// A file asked for a frame the run never reached was not written: that is a failure too.
void DesktopHost::reportFilesNotReached()
{
    for (const auto* files : {&m_options.screenshots, &m_options.treeDumps})
        for (const FrameFile& file : *files)
            if (file.frame > m_frame) {
                engine::log("the run ended at frame %lu, before %s@%lu", m_frame, file.path.c_str(), file.frame);
                m_fileFailed = true;
            }
}

void DesktopHost::writeExitLine(std::FILE* out) const
{
    engine::Node* root = rootLayerOf(engine::Director::shared()->getRunningScene());
    engine::Node* screen = root ? currentScreenOf(*root) : nullptr;
    const nlohmann::json scene = root ? nlohmann::json(classNameOf(*root)) : nlohmann::json();
    const nlohmann::json screenName = screen ? nlohmann::json(classNameOf(*screen)) : nlohmann::json();
    std::fprintf(out, "{\"frames\":%lu,\"scene\":%s,\"screen\":%s,\"music\":", m_frame, scene.dump().c_str(), screenName.dump().c_str());
    static const engine::AudioPlayLog kNothing;
    auto* recording = dynamic_cast<engine::RecordingBackend*>(&engine::AudioEngine::shared().backend());
    const engine::AudioPlayLog& plays = recording ? recording->plays() : kNothing;
    writeSoundIds(out, plays, plays.music);
    std::fputs(",\"effects\":", out);
    writeSoundIds(out, plays, plays.effects);
    std::fprintf(out, ",\"fight\":%s}\n", fightJson(fightViewOf(engine::Director::shared()->getRunningScene())).dump().c_str());
}

bool DesktopHost::isFinished() const
{
    if (m_quit || engine::Director::shared()->hasEnded()) return true;
    return m_options.frames && m_frame >= *m_options.frames;
}

// ---- One frame ----

void DesktopHost::runFrame()
{
    // The pads' stick and triggers first: their events are stamped for the frame about to run.
    if (!botHasTheFinger() && !m_inBackground) m_pads.beforeFrame();
    ++m_frame;
    for (const InputEvent& event : m_input.takeDue(m_frame)) deliver(event);
    if (m_options.autoplay) {
        const std::optional<VqFightView> fight = fightViewOf(engine::Director::shared()->getRunningScene());
        for (const InputEvent& event : m_bot.decide(m_frame, fight ? &*fight : nullptr)) send(event);
    }
    engine::Director::shared()->tick(static_cast<float>(kTick));
    writeFrameFiles();
    if (!m_settingsFile.path().empty()) {
        rememberSoundSwitches();
        rememberLanguage();
    }
}

// The settings screen's switches are remembered as soon as they change, in case the game is killed.
void DesktopHost::rememberSoundSwitches()
{
    const SoundSwitches now = soundSwitches();
    const engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (now == m_switches && audio.getBackgroundMusicVolume() == m_settings.musicVolume &&
        audio.getEffectsVolume() == m_settings.effectsVolume)
        return;
    m_switches = now;
    m_settings.music = now.music;
    m_settings.effects = now.effects;
    m_settings.musicVolume = audio.getBackgroundMusicVolume();
    m_settings.effectsVolume = audio.getEffectsVolume();
    if (m_settings != m_savedSettings && m_settingsFile.save(m_settings)) m_savedSettings = m_settings;
}

// A language chosen on the settings screen is the player's from then on (--lang or the locale
// only chose the run's first one).
void DesktopHost::rememberLanguage()
{
    const std::string now = gameLanguage();
    if (now == m_language) return;
    m_language = now;
    m_settings.language = now;
    if (m_settings != m_savedSettings && m_settingsFile.save(m_settings)) m_savedSettings = m_settings;
}

void DesktopHost::send(const InputEvent& event)
{
    m_recorder.write(event);
    deliver(event);
}

void DesktopHost::sendBack()
{
    send(InputEvent{m_frame + 1, InputEvent::Type::Back});
}

void deliverInput(const InputEvent& event)
{
    engine::Director& director = *engine::Director::shared();
    const engine::Vec2 location{event.x, event.y};
    switch (event.type) {
    case InputEvent::Type::Down: director.getTouchDispatcher().touchBegan(kTouchId, location); break;
    case InputEvent::Type::Move: director.getTouchDispatcher().touchMoved(kTouchId, location); break;
    case InputEvent::Type::Up: director.getTouchDispatcher().touchEnded(kTouchId, location); break;
    case InputEvent::Type::Back: director.getKeypadDispatcher().dispatchBack(); break;
    }
}

void DesktopHost::deliver(const InputEvent& event)
{
    deliverInput(event);
}

bool DesktopHost::isScreenshotDue() const
{
    return std::any_of(m_options.screenshots.begin(), m_options.screenshots.end(),
                       [this](const FrameFile& file) { return file.frame == m_frame; });
}

// A screenshot draws the frame it shows, also headless where frames are otherwise not drawn.
void DesktopHost::writeFrameFiles()
{
    engine::Director& director = *engine::Director::shared();
    if (isScreenshotDue()) {
        director.drawScene();
        for (const FrameFile& file : m_options.screenshots)
            if (file.frame == m_frame && !writeScreenshot(director.getRenderBackend(), file.path)) m_fileFailed = true;
    }
    for (const FrameFile& file : m_options.treeDumps) {
        if (file.frame != m_frame) continue;
        engine::Scene* scene = director.getRunningScene();
        if (!scene) {
            engine::log("no running scene at frame %lu for the tree dump %s", m_frame, file.path.c_str());
            m_fileFailed = true;
        } else if (!writeTreeDump(*scene, file.path)) {
            m_fileFailed = true;
        }
    }
}

// ---- Window ----

bool DesktopHost::openWindow()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "outpost: cannot start the video system: %s\n", SDL_GetError());
        return false;
    }
    // Pads plugged in now arrive as events too, with those plugged in later.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) engine::log("game controllers are not available: %s", SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (m_options.fullscreen || (kOpensInFullScreenAsLeft && m_settings.fullscreen)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = std::max(kMinimumWindowWidth, m_options.windowSizeGiven ? m_options.windowWidth : m_settings.windowWidth);
    const int height = std::max(kMinimumWindowHeight, m_options.windowSizeGiven ? m_options.windowHeight : m_settings.windowHeight);
    const bool placed = m_settings.windowX && m_settings.windowY;
    m_window = SDL_CreateWindow("Outpost", placed ? *m_settings.windowX : SDL_WINDOWPOS_CENTERED,
                                placed ? *m_settings.windowY : SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) {
        std::fprintf(stderr, "outpost: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    showGameIcon(m_window);
    SDL_SetWindowMinimumSize(m_window, kMinimumWindowWidth, kMinimumWindowHeight);
    // The settings screen's full-screen switch reaches the window through these.
    setHostWindowControls({[this] { return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP); },
                           [this](bool on) { setFullscreen(on); }});
    auto backend = engine::createSdlWindowBackend(m_window);
    if (!backend) {
        std::fprintf(stderr, "outpost: the window has no usable renderer: %s\n", SDL_GetError());
        return false;
    }
    engine::Director& director = *engine::Director::shared();
    director.setRenderBackend(std::move(backend));
    director.setStretchedToFrame(m_settings.stretch);
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(m_window, &shownWidth, &shownHeight);
    director.setFrameSize({static_cast<float>(shownWidth), static_cast<float>(shownHeight)});
    return true;
}

void DesktopHost::closeWindow()
{
    if (!m_window) return;
    setHostWindowControls({});
    engine::Director::shared()->setRenderBackend(engine::createNullBackend());
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
    SDL_Quit();
}

void DesktopHost::handlePendingEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void DesktopHost::runWindowLoop()
{
    while (!isFinished())
        if (const int idle = stepWindow()) SDL_Delay(static_cast<Uint32>(idle));
}

int DesktopHost::stepWindow()
{
    engine::Director& director = *engine::Director::shared();
    handlePendingEvents();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        m_lastCounter ? static_cast<double>(now - m_lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency()) : 0;
    m_lastCounter = now;
    if (m_inBackground || !director.isAnimating()) {
        // Frozen, but a window uncovered or resized still shows the last picture.
        if (m_needsRedraw) director.drawScene();
        m_needsRedraw = false;
        m_clock.discardBacklog();
        return 10;
    }
    const int ticks = m_clock.advance(elapsed);
    for (int i = 0; i < ticks && !isFinished(); ++i) runFrame();
    const bool drawn = ticks > 0 || m_needsRedraw;
    if (drawn) director.drawScene();
    m_needsRedraw = false;
    return drawn ? 0 : 1;
}

void DesktopHost::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: m_quit = true; return;
    case SDL_WINDOWEVENT: handleWindowEvent(event); return;
    case SDL_KEYDOWN:
        if (event.key.repeat) return;
        if (event.key.keysym.sym == SDLK_F11) {
            toggleFullscreen();
            return;
        }
        break;
    default: break;
    }
    if (botHasTheFinger()) {
        // The bot has the finger until its fight ends; the back key stays the player's.
        const bool back = event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
        if (back) sendBack();
        if (event.type != SDL_CONTROLLERDEVICEADDED && event.type != SDL_CONTROLLERDEVICEREMOVED) return;
    }
    // A window in the background takes no new press; what was held was let go when it went there.
    if (m_inBackground && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONDOWN)) return;
    if (!m_keyboardMouse.handle(event)) m_pads.handle(event);
}

void DesktopHost::handleWindowEvent(const SDL_Event& event)
{
    const bool fullscreen = m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine::Director::shared()->setFrameSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
        m_needsRedraw = true;
        break;
    case SDL_WINDOWEVENT_RESIZED:
        // Only a resize by the player (or the window manager) is remembered, not the size a run's
        // --window asked for.
        if (!fullscreen) {
            m_settings.windowWidth = event.window.data1;
            m_settings.windowHeight = event.window.data2;
        }
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (!fullscreen) {
            // The place reported is the client area's; the window asks for its frame's next time.
            WindowBorders borders;
            if (m_window && SDL_GetWindowBordersSize(m_window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
                borders = {};
            const WindowPoint frame = framePlaceOf({event.window.data1, event.window.data2}, borders);
            m_settings.windowX = frame.x;
            m_settings.windowY = frame.y;
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED: m_needsRedraw = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        m_windowAway = true;
        followBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        m_windowAway = false;
        followBackground();
        break;
    case SDL_WINDOWEVENT_CLOSE: m_quit = true; break;
    default: break;
    }
}

void DesktopHost::setTurnedAway(bool turned)
{
    m_turnedAway = turned;
    followBackground();
}

void DesktopHost::followBackground()
{
    if (m_windowAway || m_turnedAway)
        enterBackground();
    else
        enterForeground();
}

void DesktopHost::enterBackground()
{
    if (m_inBackground || !m_application) return;
    // A finger still down when the window loses focus is lifted where it last was (a skill held
    // is let go uncast).
    m_finger.letGo();
    // A fight does not freeze behind the player's back: it pauses as its pause button does, so
    // the player comes back to the pause screen and carries on when ready.
    if (liveFightOf(engine::Director::shared()->getRunningScene())) sendBack();
    m_inBackground = true;
    m_application->applicationDidEnterBackground();
}

void DesktopHost::enterForeground()
{
    if (!m_inBackground || !m_application) return;
    m_inBackground = false;
    m_application->applicationWillEnterForeground();
}

void DesktopHost::toggleFullscreen()
{
    setFullscreen(!(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void DesktopHost::setFullscreen(bool on)
{
    if (!m_window) return;
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::log("cannot switch full screen: %s", SDL_GetError());
    else
        m_settings.fullscreen = on;
}

}   // namespace desktop
