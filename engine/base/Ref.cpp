#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    ++m_references;
}

void Ref::release()
{
    if (m_references == 0) {
        logAssertion("release of an object that has no references", "Ref::release", "engine/base/Ref", __LINE__);
        return;
    }
    if (--m_references == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    // Releasing may autorelease more objects (a destructor creating one); those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* object : objects) object->release();
}

}   // namespace engine
