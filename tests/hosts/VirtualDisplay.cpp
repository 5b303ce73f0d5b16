#include "tests/hosts/VirtualDisplay.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe for Xvfb");
    const std::string reportTo = std::to_string(ends[1]);
    m_server = fork();
    if (m_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x900x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    // The server writes the number of a free display once it is ready.
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

bool VirtualDisplay::act(const std::string& arguments) {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

/// SDL's look for a desktop bus leaves a block behind when there is none.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-\n";
}
