#pragma once

// Ends another thread's poll: its descriptor is readable from Raise until Clear.
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    bool IsValid() const { return m_descriptor >= 0; }
    int GetDescriptor() const { return m_descriptor; }
    void Raise();
    void Clear();

private:
    const int m_descriptor;
};
