#pragma once

#include <vector>

#include "View/Framework/GameUILayer.h"

// The badges that a faction may wear, five to a line; the officer's choice is sent at once.
class FactionHeadSignView : public Screen<FactionHeadSignView> {
public:
    FactionHeadSignView()
        : Screen({.name = "FactionHeadSignView", .type = eUITYPE::FactionHeadSign, .unique = true, .z = kZPopup}) {}

    // Opens it over the home page.
    static void OpenFactionHeadSignView(GameUILayer& homePage);
    const std::vector<uint32_t>& GetCodes() const { return m_codes; }

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnBadgeChosen(uint32_t code);

    std::vector<uint32_t> m_codes;
};
