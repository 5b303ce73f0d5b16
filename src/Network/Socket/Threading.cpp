/*
 * Starts, joins or detaches one std::thread per object, and sleeps for a count of microseconds.
 */
#include "Network/Socket/Threading.h"

#include <chrono>
#include <system_error>

namespace T1 {

bool Thread::Create(std::function<void()> start) {
    // Assigning over a thread that is still joinable would end the program, so the earlier one is
    // waited for first.
    Join();
    try {
        m_thread = std::thread(std::move(start));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Thread::Detach() {
    if (m_thread.joinable()) m_thread.detach();
}

void Thread::Join() {
    if (m_thread.joinable()) m_thread.join();
}

void ThreadAPI::ThreadSleep(unsigned microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace T1
