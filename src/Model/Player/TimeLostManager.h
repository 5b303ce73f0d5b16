#pragma once

#include <functional>
#include <utility>

// Keeps what is to be done when the request-wait overlay closes.
class TimeLostManager {
public:
    void OpenTimeLostView(std::function<void()> completion) { m_completion = std::move(completion); }

    // Runs the completion, once.
    void CloseTimeLostView() {
        if (const auto completion = std::exchange(m_completion, nullptr)) completion();
    }

private:
    std::function<void()> m_completion;
};
