#pragma once

#include "Network/Socket/Threading.h"

#include <algorithm>
#include <memory>

// A ring for one producer thread and one consumer thread. Behind the ring proper lies a tail area, in which a run
// that wraps is made contiguous.
template <class T>
class CircuitQueue {
public:
    void Create(size_t capacity, size_t extra) {
        const utility::AutoLock guard(m_lock);
        m_storage = std::make_unique_for_overwrite<T[]>(capacity + extra);
        m_capacity = capacity;
        m_extra = extra;
        Clear();
    }

    void Clear() {
        const utility::AutoLock guard(m_lock);
        m_length = m_read = m_write = 0;
    }

    // A null source commits elements that were written in place, through GetWritePtr.
    bool Enqueue(const T* source, size_t count) {
        const utility::AutoLock guard(m_lock);
        if (m_capacity - m_length < count) return false;
        if (source) {
            const size_t first = std::min(count, m_capacity - m_write);
            std::copy_n(source, first, &m_storage[m_write]);
            std::copy_n(source + first, count - first, &m_storage[0]);
        }
        m_write = Advanced(m_write, count);
        m_length += count;
        return true;
    }

    bool Peek(T* destination, size_t count) const {
        const utility::AutoLock guard(m_lock);
        return CopyFront(destination, count);
    }

    // A null destination drops the elements.
    bool Dequeue(T* destination, size_t count) {
        const utility::AutoLock guard(m_lock);
        if (!CopyFront(destination, count)) return false;
        m_read = Advanced(m_read, count);
        m_length -= count;
        return true;
    }

    size_t GetLength() const {
        const utility::AutoLock guard(m_lock);
        return m_length;
    }

    size_t GetSpace() const { return m_capacity - GetLength(); }

    // From the read position to the end of the ring proper.
    size_t GetBackDataCount() const {
        const utility::AutoLock guard(m_lock);
        return m_capacity - m_read;
    }

    // The contiguous held run.
    size_t GetReadableLen() const {
        const utility::AutoLock guard(m_lock);
        return std::min(m_length, GetBackDataCount());
    }

    // The contiguous free run.
    size_t GetWritableLen() const {
        const utility::AutoLock guard(m_lock);
        return std::min(m_capacity - m_length, m_capacity - m_write);
    }

    // The first `count` elements in one piece; null when fewer are held or the tail area cannot take those that wrap.
    const T* GetReadPtr(size_t count) {
        const utility::AutoLock guard(m_lock);
        const size_t wrapped = count - std::min(count, m_capacity - m_read);
        if (count > m_length || wrapped > m_extra) return nullptr;
        std::copy_n(m_storage.get(), wrapped, m_storage.get() + m_capacity);
        return &m_storage[m_read];
    }

    T* GetWritePtr() {
        const utility::AutoLock guard(m_lock);
        return &m_storage[m_write];
    }

private:
    size_t Advanced(size_t position, size_t count) const {
        position += count;
        return position >= m_capacity ? position - m_capacity : position;
    }

    bool CopyFront(T* destination, size_t count) const {
        if (m_length < count) return false;
        if (destination) {
            const size_t first = std::min(count, m_capacity - m_read);
            std::copy_n(&m_storage[m_read], first, destination);
            std::copy_n(&m_storage[0], count - first, destination + first);
        }
        return true;
    }

    mutable utility::MutexLockRecursive m_lock;
    std::unique_ptr<T[]> m_storage;
    size_t m_length = 0;
    size_t m_capacity = 0;
    size_t m_read = 0;
    size_t m_write = 0;
    size_t m_extra = 0;
};
