/*
 * Declares a single pop-up that keeps the notice it opened with beside its edit box, so that
 * confirming can tell an edited text from an untouched one.
 */
#pragma once

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

// The editor of the faction's notice, for its officers.
class FactionNoticeView : public Screen<FactionNoticeView> {
public:
    static constexpr int kMaxCharacters = 80;

    FactionNoticeView()
        : Screen({.name = "FactionNoticeView", .type = eUITYPE::FactionNotice, .unique = true, .z = kZPopup}) {}

    // Never empty: an empty box, or none yet, gives a single space.
    std::string GetNotice() const;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventConfirmBtnClicked();

    Ref<EditBox> m_box;
    std::string m_original;
};
