#pragma once

#include <string>
#include <sys/types.h>

/// An X server of its own, on which SDL opens its windows. SDL stays connected to it, so a process can use only one.
class VirtualDisplay {
public:
    /// Throws when Xvfb does not start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs xdotool with these arguments and waits for it.
    static bool act(const std::string& arguments);

private:
    pid_t m_server = 0;
};
