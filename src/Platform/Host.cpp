#include "Platform/Host.h"

#include <atomic>

namespace {
std::atomic<Host*> g_host = nullptr;
}

Host::~Host() {
    Host* self = this;
    g_host.compare_exchange_strong(self, nullptr);
}

void Host::Install(Host* host) {
    g_host = host;
}

Host* Host::Current() {
    return g_host;
}
