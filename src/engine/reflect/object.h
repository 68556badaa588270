// Everything the engine hands out by handle (scene objects, components, assets) derives from Object,
// and is reached through Ref<T>, a weak handle that reads as none once its target is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Braxo {

class TypeInfo;

// Thrown when an empty or dead handle is used. The engine catches it at every hook, routine step and
// event handler, logs it with the handle's type, ends only that call, and goes on.
class EmptyHandle : public std::logic_error {
  public:
    explicit EmptyHandle(const std::string& what) : std::logic_error(what) {}
};

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the run and never 0.
    uint32_t instanceId() const { return m_InstanceId; }
    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }

    // True from the moment destruction takes effect (the end of the frame, or at once for an
    // immediate destroy); handles read as none from then on, although a running hook may still hold
    // the memory.
    bool isDestroyed() const { return m_Destroyed; }

    // The dynamic type, as registered with the reflection.
    virtual const TypeInfo& type() const = 0;
    static const TypeInfo& staticType();

  protected:
    Object();
    // Called once when destruction takes effect; the scene core uses it to mark and detach.
    void markDestroyed() { m_Destroyed = true; }
    friend struct ObjectAccess;

  private:
    uint32_t m_InstanceId;
    bool m_Destroyed = false;
    std::string m_Name;
};

// A weak handle. It never owns its target; a destroyed target reads as none through every copy.
//
// Besides the weak pointer it keeps the target's address, so that reading the target costs a look at
// the owners' count rather than taking and dropping a share of it: the engine's objects are made, used
// and freed on one thread, so a count above zero means the address is good until the caller lets the
// engine run again.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : m_Target(target), m_Raw(target.get()) {}
    // From a live object that is already owned by the engine.
    Ref(T* target) {
        if (target) {
            m_Target = static_cast<const Object*>(target)->weak_from_this();
            m_Raw = target;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.m_Target), m_Raw(other.m_Raw) {}

    // The target, or nullptr once it is gone.
    T* get() const { return m_Raw && !m_Target.expired() && !m_Raw->isDestroyed() ? m_Raw : nullptr; }
    // Keeps the target's memory alive while it is used; empty when the target is gone.
    std::shared_ptr<T> lock() const {
        auto owners = m_Target.lock();
        return owners && !m_Raw->isDestroyed() ? std::shared_ptr<T>(std::move(owners), m_Raw) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    // Same target (two empty handles are equal; a handle to a dead object equals none).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // The target as another type, or none when it is not one (dynamic test). The new handle shares
    // this one's weak pointer, so no share of the target is taken for the test.
    template <class U>
    Ref<U> as() const {
        Ref<U> out;
        if (T* target = get())
            if (U* cast = dynamic_cast<U*>(target)) {
                out.m_Target = m_Target;
                out.m_Raw = cast;
            }
        return out;
    }

    void reset() {
        m_Target.reset();
        m_Raw = nullptr;
    }

  private:
    template <class>
    friend class Ref;
    T& checked() const;
    // Untyped, so that a handle of another type of the same target copies it as it stands.
    std::weak_ptr<const void> m_Target;
    T* m_Raw = nullptr;
};

namespace detail {
[[noreturn]] void throwEmptyHandle(const char* typeName);
template <class T>
const char* handleTypeName();
}  // namespace detail

template <class T>
T& Ref<T>::checked() const {
    T* target = get();
    if (!target) detail::throwEmptyHandle(detail::handleTypeName<T>());
    return *target;
}

// Creates an engine object owned by the returned pointer. Objects must be made this way so that
// handles can be taken from `this`.
template <class T, class... A>
std::shared_ptr<T> makeObject(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace Braxo
