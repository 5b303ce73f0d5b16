#pragma once

#include "Common/Engine.h"

// Holds the one instance of a node class, made on first use.
template <class T>
class NodeSingleton {
public:
    static T* Get() {
        if (!Slot()) Slot() = makeRef<T>();
        return Slot();
    }

    // Null until Get() has made it.
    static T* Peek() { return Slot(); }

    // Takes the instance out of the tree. It lives to the end of the frame, as its own code may have asked for this.
    static void Drop() {
        if (Slot()) Slot()->removeFromParent();
        Slot() = nullptr;
    }

private:
    // Never destroyed: the engine may be gone by the time the process ends.
    static Ref<T>& Slot() {
        static auto* slot = new Ref<T>;
        return *slot;
    }
};
