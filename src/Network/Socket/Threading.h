#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace utility {

class ILock {
public:
    virtual ~ILock() = default;
    virtual void Lock() = 0;
    virtual void UnLock() = 0;
    virtual bool Try_Lock() { return false; }
};

template <class Mutex>
class BasicLock final : public ILock {
public:
    void Lock() override { m_mutex.lock(); }
    void UnLock() override { m_mutex.unlock(); }
    bool Try_Lock() override { return m_mutex.try_lock(); }

private:
    friend class ThreadCondition;
    Mutex m_mutex;
};

using MutexLock = BasicLock<std::mutex>;
using MutexLockRecursive = BasicLock<std::recursive_mutex>;

class AutoLock {
public:
    explicit AutoLock(ILock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~AutoLock() { m_lock.UnLock(); }
    AutoLock(const AutoLock&) = delete;
    AutoLock& operator=(const AutoLock&) = delete;

private:
    ILock& m_lock;
};

class ThreadCondition {
public:
    // The caller holds the lock, and tests what it waits for in a loop.
    void Wait(MutexLock& lock) { m_condition.wait(lock.m_mutex); }
    void Signal() { m_condition.notify_one(); }

private:
    std::condition_variable_any m_condition;
};

}  // namespace utility

namespace T1 {

// Joined when it is destroyed, unless it was detached.
class Thread {
public:
    ~Thread() { Join(); }

    // False when the system has no thread to give.
    bool Create(std::function<void()> start);
    void Detach();
    void Join();

private:
    std::thread m_thread;
};

namespace ThreadAPI {
void ThreadSleep(unsigned microseconds);
}

}  // namespace T1
