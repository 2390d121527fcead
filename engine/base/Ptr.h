#pragma once
#include <utility>

namespace engine {

// Owning handle for a member that keeps an engine object alive: retains what it is given and
// releases it when reassigned or destroyed, so no class writes a release by hand.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : m_object(object)
    {
        if (m_object) m_object->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ptr()
    {
        if (m_object) m_object->release();
    }

    Ptr& operator=(T* object)
    {
        if (object) object->retain();
        T* old = std::exchange(m_object, object);
        if (old) old->release();
        return *this;
    }
    Ptr& operator=(const Ptr& other) { return *this = other.m_object; }
    Ptr& operator=(Ptr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old) old->release();
        }
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

}   // namespace engine
