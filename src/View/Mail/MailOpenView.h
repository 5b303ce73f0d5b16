#pragma once

#include "Model/Mail/MailManager.h"
#include "View/Framework/GameUILayer.h"

// One mail, read in full: its text and attachments, and the button that marks it read or takes them.
class MailOpenView : public Screen<MailOpenView> {
public:
    static constexpr int kZInMailView = 100;

    MailOpenView() : Screen({.name = "MailOpenView"}) {}

    static MailOpenView* AddMailOpenView(Node& parent, const Mail& mail);
    void InitView(const Mail& mail);
    uint32_t GetMailID() const { return m_mailId; }

    // The text that the pop-up shows for a mail.
    static std::string MailText(const Mail& mail);
    // The lines of 73 bytes that a text takes, a last partial one counting as one.
    static size_t TextLines(std::string_view text);

    void close() override {}

private:
    void OnTap(int tag) override;
    void InitScrollView(const Mail& mail);
    void ShowAttachments(const Mail& mail);
    void OnClickCloseButton();

    uint32_t m_mailId = 0;
    MailFlag m_flag = MailFlag::New;
};
