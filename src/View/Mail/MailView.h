#pragma once

#include <vector>

#include "Model/Mail/MailManager.h"
#include "View/Framework/RowList.h"

// A mail in the list: its icon, title, sender and time, with a mark for new and read mails.
class MailCellView : public Screen<MailCellView> {
public:
    MailCellView() : Screen({.name = "MailCellView"}) {}

    void InitView(const Mail& mail);
    void close() override {}
};

// The sender line of a mail, by its title.
std::string MailSender(const Mail& mail);
// The title of a mail: its title message, or its own title when it has none.
std::string MailTitle(const Mail& mail);

// The player's mails, those with attachments first, then new and read ones. It holds mail ids only, and builds its
// list again from the mail manager whenever the server changes a mail.
class MailView : public Screen<MailView> {
public:
    MailView()
        : Screen({.name = "MailView", .type = eUITYPE::Mail, .guideLimit = true, .unique = true, .z = kZPopup}) {}

    void InitData();
    void InitView();
    // After a mail has gone: its row goes, and a reading pop-up of it closes.
    void DeleteCell(uint32_t mailId);
    // After a mail has changed.
    void RefreshCell();

    const std::vector<uint32_t>& GetShownMails() const { return m_shown; }
    int getCellIndex() const { return m_cellIndex; }
    class MailOpenView* GetOpenMail() const;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnMailTouched(int index);
    // Closes a reading pop-up whose mail is no longer held.
    void CloseGoneMail();

    std::vector<uint32_t> m_shown;
    int m_cellIndex = -1;
    Ref<RowList<MailCellView>> m_rows;
    ScreenSlot<class MailOpenView> m_open;
};
