/*
 * Keeps a stack of scenes, steps time and draws the running scene. Pushing, popping and replacing
 * only change the stack and note the wanted scene; the next tick() makes the switch before the
 * scheduler runs, so a scene can ask for its own replacement from a timer. Timers and actions
 * share one scheduler update, which pause() skips. Drawing is separate from ticking: drawScene()
 * visits whichever scene is running, while the frame and design sizes decide where the canvas
 * shows and how window points map back into it.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {
// Hands out the pointer by reference so that shared() can fill it on first use.
Director*& instance()
{
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* director = nullptr;
    return director;
}
}   // namespace

Director* Director::shared()
{
    if (!instance()) instance() = new Director();
    return instance();
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()), m_keypadDispatcher(std::make_unique<KeypadDispatcher>())
{
    ActionManager* actions = m_actionManager.get();
    // Actions step before any node's update, as one engine service of the tick.
    m_scheduler->scheduleSystemUpdate(
        actions, [actions](float dt) { actions->update(dt); }, INT_MIN);
}

Director::~Director() = default;

// Scenes exit and clean up first, while the scheduler, actions and handlers they may unregister
// from still hold their entries; only then is the rest emptied.
void Director::reset()
{
    Director* director = shared();
    if (director->m_runningScene) {
        // This extra reference keeps the scene alive through its own callbacks, whatever they do
        // to the director.
        Ptr<Scene> running = director->m_runningScene;
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    for (Ptr<Scene>& scene : director->m_scenes)
        if (scene) scene->cleanup();
    director->m_runningScene = nullptr;
    director->m_nextScene = nullptr;
    director->m_scenes.clear();
    director->m_popPending = false;
    director->m_scheduler->unscheduleEverything();
    director->m_actionManager->removeAllActions();
    director->m_touchDispatcher->removeAllDelegates();
    director->m_touchDispatcher->setDispatchEvents(true);
    director->m_keypadDispatcher->removeAllDelegates();
    director->m_paused = false;
    director->m_animating = true;
    director->m_ended = false;
    director->m_animationInterval = 1.0 / 60;
    director->m_totalFrames = 0;
    director->m_designSize = {800, 480};
    director->m_frameSize = {800, 480};
    // Last, so that autoreleased objects left over from the scenes' exit and cleanup go too.
    AutoreleasePool::shared().drain();
}

// ---- Scenes ----

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("Director::runWithScene: scene is null");
        return;
    }
    if (!m_scenes.empty()) {
        log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        log("Director::pushScene: scene is null");
        return;
    }
    m_scenes.emplace_back(scene);
    m_nextScene = scene;
    // Cancels a pop of the last scene that no tick has carried out yet; otherwise
    // applyPendingScene() would take the pop branch and leave this scene waiting.
    m_popPending = false;
}

void Director::popScene()
{
    if (m_scenes.empty()) return;
    m_scenes.pop_back();
    if (m_scenes.empty()) {
        m_nextScene = nullptr;
        // A null m_nextScene alone means "no change", so emptying the stack needs its own flag.
        // The running scene stays until a tick handles it; end() merely raises the flag the host
        // reads.
        m_popPending = true;
        end();
        return;
    }
    m_nextScene = m_scenes.back();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("Director::replaceScene: scene is null");
        return;
    }
    if (m_scenes.empty()) {
        pushScene(scene);
        return;
    }
    // Overwrites the top entry only, so scenes covered below it stay on the stack.
    m_scenes.back() = scene;
    m_nextScene = scene;
    m_popPending = false;
}

Scene* Director::getRunningScene() const
{
    return m_runningScene.get();
}

std::size_t Director::sceneCount() const
{
    return m_scenes.size();
}

// Carries out the latest request; several made since the last tick collapse into one switch.
// Example: with A running, pushing B leaves the stack as A, B, so A exits but keeps its timers.
// Popping then leaves A alone: B exits and is cleaned up, and A enters again.
void Director::applyPendingScene()
{
    if (m_popPending) {
        m_popPending = false;
        Ptr<Scene> last = std::move(m_runningScene);
        m_runningScene = nullptr;
        if (last && last->isRunning()) last->onExit();
        if (last) last->cleanup();
        return;
    }
    if (!m_nextScene) return;
    // Taken out of the member before the callbacks run, so a scene change requested inside
    // onExit() or onEnter() is kept for the next tick.
    Ptr<Scene> next = std::move(m_nextScene);
    m_nextScene = nullptr;
    if (next == m_runningScene) return;   // e.g. a push undone by a pop within one tick
    // Holds the old scene until the end of the switch; for a replaced or popped scene this may be
    // the last reference.
    Ptr<Scene> previous = m_runningScene;
    if (previous) {
        if (previous->isRunning()) previous->onExit();
        // A covered scene keeps its timers for when it is uncovered; a replaced or popped one is done.
        const bool covered = std::find(m_scenes.begin(), m_scenes.end(), previous) != m_scenes.end();
        if (!covered) previous->cleanup();
    }
    m_runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// ---- Time ----

void Director::tick(float dt)
{
    // Nothing at all happens while stopped: scene requests wait and the pool is not drained. A
    // paused director, in contrast, still switches scenes, counts frames and drains.
    if (!m_animating) return;
    applyPendingScene();
    if (!m_paused) m_scheduler->update(dt);
    ++m_totalFrames;
    AutoreleasePool::shared().drain();
}

void Director::pause()
{
    m_paused = true;
}

void Director::resume()
{
    m_paused = false;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::startAnimation()
{
    m_animating = true;
}

void Director::end()
{
    m_ended = true;
}

// ---- Canvas ----

Rect canvasRectInFrame(Size frame, Size design, bool stretched)
{
    // Sizes of zero or less also give the whole frame, which keeps the divisions below from
    // dividing by zero.
    const Rect whole({}, frame);
    if (stretched || frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) return whole;
    // A shape within a few hundredths of the canvas's is filled, stretched a little: bars a few
    // pixels wide would only look like a fault.
    constexpr float kStretchedAtMost = 0.04f;
    // For an 800 x 480 canvas, a 1024 x 600 frame gives about 1.024 and is filled, while 1280 x
    // 720 gives about 1.067 and gets bars.
    const float shapes = (frame.width / frame.height) / (design.width / design.height);
    if (std::fabs(shapes - 1) <= kStretchedAtMost) return whole;
    // The smaller scale makes the canvas fit both ways. In 1280 x 720 it is min(1.6, 1.5) = 1.5,
    // so the canvas is 1200 x 720 with its left edge at 40.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const float width = std::round(design.width * scale), height = std::round(design.height * scale);
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

Rect Director::getCanvasRect() const
{
    return canvasRectInFrame(m_frameSize, m_designSize, m_stretchedToFrame);
}

// Undoes the canvas placing and flips y. With the canvas at (40, 0), 1200 x 720, window point
// (640, 180) becomes (400, 360). Points over the bars are not clamped and land outside the design
// area.
Vec2 Director::convertToGL(Vec2 windowPoint) const
{
    const Rect canvas = getCanvasRect();
    const float scaleX = canvas.size.width > 0 ? m_designSize.width / canvas.size.width : 1;
    const float scaleY = canvas.size.height > 0 ? m_designSize.height / canvas.size.height : 1;
    return {(windowPoint.x - canvas.origin.x) * scaleX, m_designSize.height - (windowPoint.y - canvas.origin.y) * scaleY};
}

void Director::drawScene()
{
    RenderBackend& backend = getRenderBackend();
    backend.beginFrame(Color4B(0, 0, 0, 255));
    {
        RenderContext context(backend);
        if (m_runningScene) m_runningScene->visit(context);
        context.flush();
    }
    // Passed on each frame, so a changed frame or design size shows at the next draw.
    backend.setCanvasPlace(getCanvasRect());
    backend.endFrame();
}

void Director::setRenderBackend(std::unique_ptr<RenderBackend> backend)
{
    // Textures belong to the backend that made them.
    TextureCache::shared().removeAllTextures();
    // Destroys the previous backend, so the cache has to let go of its textures before this line.
    m_renderBackend = std::move(backend);
}

RenderBackend& Director::getRenderBackend()
{
    // Created on demand, so code that loads textures before a backend is set still gets a valid
    // reference.
    if (!m_renderBackend) m_renderBackend = createNullBackend();
    return *m_renderBackend;
}

Scheduler& Director::getScheduler()
{
    return *m_scheduler;
}
ActionManager& Director::getActionManager()
{
    return *m_actionManager;
}
TouchDispatcher& Director::getTouchDispatcher()
{
    return *m_touchDispatcher;
}
KeypadDispatcher& Director::getKeypadDispatcher()
{
    return *m_keypadDispatcher;
}

}   // namespace engine
