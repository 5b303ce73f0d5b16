#pragma once

// The one T of the process: created on first use and never destroyed, so it outlasts everything that refers to it.
template <class T>
class Singleton {
public:
    static T* singleton() {
        static T* const instance = new T;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
