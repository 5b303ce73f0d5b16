#pragma once

#include <deque>

#include "View/Framework/GameUILayer.h"

// Server broadcasts sliding through a strip above every screen, one after the other. It removes itself when it has
// shown them all.
class MarqueeView : public Screen<MarqueeView> {
public:
    static constexpr int kManagerTag = -123456;
    static constexpr int kManagerZ = 1000;

    MarqueeView() : Screen({.name = "MarqueeView", .guideLimit = true}) {}

    // A broadcast shown `repeats` times, each showing followed by the pause. A new marquee keeps its pauses.
    static void AddMarqueeTips(const std::string& text, uint16_t repeats, uint32_t pauseMs);
    // A notice shown once. A new marquee shows its texts without pauses.
    static void AddMarqueeTips(const std::string& text);

    // The texts still to show, a text once with its showings left.
    size_t QueuedShowings() const;
    const Node* GetLabel() const;
    void close() override {}

private:
    struct Queued {
        std::string text;
        uint32_t showings = 0;
        uint32_t pauseMs = 0;
    };

    static void Add(const std::string& text, uint32_t showings, uint32_t pauseMs, bool pausing);
    // Takes the next text off the queue and slides it through; with no text left the marquee goes.
    void ShowNext();
    Label& TextLabel();

    std::deque<Queued> m_queue;
    bool m_pausing = false;
};
