#pragma once
#include <utility>

#include "engine/base/Ref.h"

// The game's two-step creation, used by every create(): the new object runs its init(args...);
// when that fails the object is deleted and null returned, otherwise it goes to the autorelease pool.
template <class T, class... Args>
T* vqCreate(T* object, Args&&... args)
{
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    return engine::autoreleased(object);
}
