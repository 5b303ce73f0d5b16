/*
 * Keeps a non-blocking eventfd counter that one thread raises to end another's poll.
 */
#include "Network/Socket/WakeSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

WakeSignal::WakeSignal() : m_descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeSignal::~WakeSignal() {
    if (IsValid()) close(m_descriptor);
}

void WakeSignal::Raise() {
    eventfd_write(m_descriptor, 1);
}

// One read takes the whole count, so three raises need one Clear; at zero the read returns at
// once.
void WakeSignal::Clear() {
    eventfd_t count = 0;
    eventfd_read(m_descriptor, &count);
}
