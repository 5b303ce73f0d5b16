#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// Base of everything reference-counted. Create objects with make<T>(), own them with Ref, watch them with Weak.
/// An object belongs to one thread at a time.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Keeps the object alive until this thread's pool is next drained: the end of the frame.
    void keepForFrame();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend void drainPool();

    /// Outlives the object for as long as weak handles point at it.
    struct Lifeline {
        uint32_t holders = 1;
        bool alive = true;
    };

    void retain() const { ++m_references; }
    void release() const;
    static Lifeline* holdLifeline(const Object& object);
    static void dropLifeline(Lifeline* lifeline);

    mutable uint32_t m_references = 0;
    mutable Lifeline* m_lifeline = nullptr;
};

/// Lets go of everything that make() and keepForFrame() hold on this thread.
void drainPool();

/// A new object that lives to the end of the frame, and from then on for as long as a Ref or a parent holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepForFrame();
    return object;
}

/// An owning pointer. T need only be complete where a pointer is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : m_pointer(pointer), m_object(pointer) { hold(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void hold() const {
        if (m_object) m_object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// A new object that no pool holds: it goes as soon as the last Ref does.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// A pointer that reads null once its object is gone. T need only be complete where a pointer is assigned.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer), m_lifeline(pointer ? Object::holdLifeline(*pointer) : nullptr) {}
    Weak(const Ref<T>& owner) : Weak(owner.get()) {}
    Weak(const Weak& other) : m_pointer(other.m_pointer), m_lifeline(other.m_lifeline) {
        if (m_lifeline) ++m_lifeline->holders;
    }
    ~Weak() { Object::dropLifeline(m_lifeline); }
    Weak& operator=(Weak other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_lifeline, other.m_lifeline);
        return *this;
    }

    T* get() const { return m_lifeline && m_lifeline->alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    Object::Lifeline* m_lifeline = nullptr;
};

/// Wraps a call-back so that it does nothing once `target` is gone, and so that `target` outlives each call.
template <class F>
auto guarded(Object* target, F callback) {
    return [weak = Weak<Object>(target), callback = std::move(callback)](auto&&... args) mutable -> void {
        if (const Ref<Object> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
