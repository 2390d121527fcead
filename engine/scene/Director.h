#pragma once
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class RenderBackend;
class Scene;
class Scheduler;
class TouchDispatcher;

// Runs the scenes. Owns the scheduler, the action manager, the touch and keypad dispatchers and
// the scene stack (one reference per scene). Scene changes are applied between ticks.
// Where a canvas of `design` shows in a frame (pixels, y down): the whole frame when stretched or
// when the shapes differ by a few hundredths at most, else centred at its own shape, bars around.
Rect canvasRectInFrame(Size frame, Size design, bool stretched);

class Director {
public:
    static Director* shared();
    static void reset();   // tests: drops every scene, timer, action and handler; default sizes and flags

    // Scenes
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();   // popping the last scene ends the director
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    std::size_t sceneCount() const;

    // Time: the host calls tick() with a fixed 1/60 s step.
    void tick(float dt);   // scene change, then timers and actions (unless paused), then the pool drains
    void pause();          // timers and actions freeze; touches still arrive
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation();   // the frame loop stops: tick() does nothing until startAnimation()
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    unsigned long getTotalFrames() const { return m_totalFrames; }
    void end();   // asks the host to quit
    bool hasEnded() const { return m_ended; }

    // Canvas: design size shown in the frame keeping its shape, with dark bars where the frame's
    // shape differs by more than a little; stretched over the whole frame when asked.
    void setDesignResolutionSize(Size design) { m_designSize = design; }
    void setStretchedToFrame(bool stretched) { m_stretchedToFrame = stretched; }
    bool isStretchedToFrame() const { return m_stretchedToFrame; }
    Rect getCanvasRect() const;   // where the canvas shows: window pixels, y down
    Size getWinSize() const { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    void setFrameSize(Size frame) { m_frameSize = frame; }   // window pixels
    Size getFrameSize() const { return m_frameSize; }
    Vec2 convertToGL(Vec2 windowPoint) const;   // window pixels, y down -> design space, through the bars

    // Drawing of the running scene through the current backend.
    void drawScene();
    void setRenderBackend(std::unique_ptr<RenderBackend> backend);   // purges the texture cache
    RenderBackend& getRenderBackend();

    Scheduler& getScheduler();
    ActionManager& getActionManager();
    TouchDispatcher& getTouchDispatcher();
    KeypadDispatcher& getKeypadDispatcher();

private:
    Director();
    ~Director();
    void applyPendingScene();

    std::vector<Ptr<Scene>> m_scenes;   // the stack; its top is the scene that runs after the next tick starts
    Ptr<Scene> m_runningScene;
    Ptr<Scene> m_nextScene;
    bool m_popPending = false;   // the last scene was popped: stop it at the next tick
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
    double m_animationInterval = 1.0 / 60;
    unsigned long m_totalFrames = 0;
    Size m_designSize{800, 480};
    Size m_frameSize{800, 480};
    bool m_stretchedToFrame = false;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;
    std::unique_ptr<RenderBackend> m_renderBackend;
};

}   // namespace engine
