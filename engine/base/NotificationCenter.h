#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An observer's callback: a member function of the observer taking the posted object.
using NotificationHandler = void (Ref::*)(Ref* object);

// Named notifications between objects that do not know each other. Points at its observers and at
// their object filters; it retains neither, so an observer removes itself before it goes away.
class NotificationCenter {
public:
    static NotificationCenter& shared();
    void reset();   // tests: forgets every observer

    // Observers: one registration per (target, name); a second add for the same pair is ignored.
    // With an object filter, only posts of that very object reach the observer.
    template <class T>
    void addObserver(T* target, void (T::*handler)(Ref*), const std::string& name, Ref* object = nullptr)
    {
        addObserverHandler(target, static_cast<NotificationHandler>(handler), name, object);
    }
    void addObserverHandler(Ref* target, NotificationHandler handler, const std::string& name, Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    int removeAllObservers(Ref* target);   // returns how many registrations it dropped
    bool hasObserver(Ref* target, const std::string& name) const;

    // Calls the matching observers in the order they were added. Observers added during the post
    // wait for the next one; observers removed during it are not called again.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        Ref* target;
        NotificationHandler handler;
        std::string name;
        Ref* object;
        bool removed;
    };
    void compactIfIdle();

    std::vector<Observer> m_observers;
    int m_postDepth = 0;
};

}   // namespace engine
