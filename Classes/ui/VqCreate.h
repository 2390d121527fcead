#pragma once
#include "engine/base/Ref.h"

// The game's two-step creation, used by every create(): the new object runs its init(); when that
// fails the object is deleted and null returned, otherwise it goes to the autorelease pool.
template <class T>
T* vqCreate(T* object)
{
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    return engine::autoreleased(object);
}
