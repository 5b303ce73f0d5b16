#pragma once

#include "View/Framework/GameUILayer.h"

// Offers the heads of "player_heads": those always offered, and those of heroes the player has raised to quality 7.
// Heads are added one a frame.
class PlayerChangeHeadPhotoView : public Screen<PlayerChangeHeadPhotoView> {
public:
    PlayerChangeHeadPhotoView()
        : Screen({.name = "PlayerChangeHeadPhotoView",
                  .type = eUITYPE::PlayerChangeHeadPhoto,
                  .unique = true,
                  .z = kZPopup}) {}

    void InitView();
    const std::vector<uint32_t>& getAvailable() const { return m_available; }
    const std::vector<uint32_t>& getLocked() const { return m_locked; }

    void close() override;
    void update(float dt) override;

private:
    void OnTap(int tag) override;
    // Adds the next head; false once all are there.
    bool UpdateScrollView();
    void OnHeadTouched(Widget* head, TouchPhase phase);

    std::vector<uint32_t> m_available;
    std::vector<uint32_t> m_locked;
    int m_lines = 0;
    size_t m_built = 0;
    int m_linePanels = 0;
};

// The head code of the first row of "player_heads" that offers this one; the default head when none does.
uint32_t FindOfferedHead(uint32_t headCode);
