#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Reference-counted base of every engine object. A new object starts with one reference owned by
// its creator; autorelease() hands that reference to the pool, which drops it at the end of the tick.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();       // deletes the object when the last reference goes
    Ref* autorelease();   // the pool releases it once when it drains
    unsigned referenceCount() const { return m_references; }

private:
    unsigned m_references = 1;
};

// Holds the autoreleased objects of the current tick; the director drains it once per tick.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Ref* object);
    void drain();
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// Sends a freshly created object to the pool and returns it typed, for create() functions.
template <class T>
T* autoreleased(T* object)
{
    if (object) object->autorelease();
    return object;
}

}   // namespace engine
