#pragma once

namespace engine {

// The game's side of the life cycle; a host creates one and calls these on its main thread.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}   // namespace engine
