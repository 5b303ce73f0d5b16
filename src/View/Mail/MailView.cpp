/*
 * Lists the player's mails and opens one at a time for reading. m_shown holds mail ids in row
 * order, and both rows and taps go from index to id to the mail manager, so a mail that has gone
 * turns up as null and not as a stale pointer. When mails change, RefreshCell rebuilds the ids,
 * finds the touched row again, closes a pop-up whose mail is gone and sets the new row count.
 */
#include "View/Mail/MailView.h"

#include "Data/GetMSG.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Mail/MailOpenView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kClose = 1, kCloseToo = 12, kList = 10001 };
enum RowTag { kBackground = 1, kIcon = 11, kTitle = 12, kSender = 13, kTime = 14, kNewMark = 15, kReadMark = 16 };
enum Text : uint32_t {
    kWelcomeTitle = 10516,
    kRechargeTitle = 10517,
    kPrizeTitle = 10538,
    kNoticeTitle = 10539,
    kFromTeam = 10541,
    kFromTreasury = 10542,
    kFromSystem = 10543,
};

constexpr const char* kReadBackground = "n_9prite_bg_selected1.png";
constexpr const char* kBackgroundPicture = "n_bg_mail_row.png";

// The first attachment that is an item of a kind with an icon, or 0.
uint32_t IconItem(const Mail& mail) {
    // Each start opens a block of 10000 ids: 1010000 covers 1010000 to 1019999. No block starts at
    // 3030000, so of the ids from there to 3039999 only kExploreKey counts.
    constexpr uint32_t kBlockStarts[] = {1000000, 1010000, 2000000, 2010000, 3000000,
                                         3010000, 3020000, 3040000, 3050000, 4000000};
    constexpr uint32_t kBlock = 10000;
    constexpr uint32_t kExploreKey = 3030001;
    for (size_t slot = 0; slot < kMailAttachments; ++slot) {
        const uint32_t id = mail.GetItemID(slot);
        if (id == kExploreKey) return id;
        for (const uint32_t start : kBlockStarts) {
            if (id >= start && id < start + kBlock) return id;
        }
    }
    return 0;
}

MailManager& Mails() {
    return *Player::singleton()->GetMailManager();
}
}  // namespace

std::string MailSender(const Mail& mail) {
    switch (mail.GetTitleID()) {
    case kRechargeTitle:
    case kPrizeTitle: return GetMSG(kFromTreasury);
    case kWelcomeTitle: return GetMSG(kFromTeam);
    // A notice uses one message as both its title and its sender.
    case kNoticeTitle: return GetMSG(kNoticeTitle);
    // Mails with title id 0, which bring their own title text, end up here too.
    default: return GetMSG(kFromSystem);
    }
}

std::string MailTitle(const Mail& mail) {
    return mail.GetTitleID() != 0 ? GetMSG(mail.GetTitleID()) : mail.GetTitleInfo();
}

void MailCellView::InitView(const Mail& mail) {
    const MailFlag flag = mail.GetFlag();
    SetPicture(kBackground, flag == MailFlag::Read ? kReadBackground : kBackgroundPicture);
    SetPicture(kIcon, flag == MailFlag::Read ? "n_icon_mail_open.png" : "n_icon_mail_xin.png");
    // Only a pinned mail is searched for an item. For the others, and when no attachment lies in a
    // known block, item is 0 and no item view is made.
    const uint32_t item = flag == MailFlag::Pinned ? IconItem(mail) : 0;
    Place(kIcon, item != 0 ? ItemView::CreateItemView(item, 0, 1) : nullptr);
    // A pinned mail shows neither the new nor the read mark.
    SetWidgetVisible(kNewMark, flag == MailFlag::New);
    SetWidgetVisible(kReadMark, flag == MailFlag::Read);
    SetText(kTitle, MailTitle(mail));
    SetText(kSender, MailSender(mail));
    SetText(kTime, mail.GetTimeString());
}

bool MailView::init() {
    // The index goes into m_shown unchecked, so the row count must not exceed its size. InitView
    // sets the count from that size.
    m_rows = RowList<MailCellView>::In(Get(kList), [this](MailCellView& row, int index) {
        if (const Mail* mail = Mails().FindMail(m_shown[static_cast<size_t>(index)])) row.InitView(*mail);
    });
    m_rows->OnTapped([this](MailCellView&, int index) { OnMailTouched(index); });
    AddScrollViewTopBottomBorder(*m_rows,
                                 {.top = "n_bg_zhezhao_mail_shang.png", .bottom = "n_bg_zhezhao_mail_xia.png"});
    // InitView uses both m_rows and m_shown, so the row list has to exist and the ids have to be
    // loaded before it runs.
    InitData();
    InitView();
    return true;
}

void MailView::InitData() {
    m_shown.clear();
    for (const Mail* mail : Mails().InitDate()) m_shown.push_back(mail->GetMailID());
}

void MailView::InitView() {
    m_rows->SetCount(static_cast<int>(m_shown.size()));
}

MailOpenView* MailView::GetOpenMail() const {
    return m_open.Get();
}

void MailView::OnMailTouched(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_shown.size()) return;
    const Mail* mail = Mails().FindMail(m_shown[static_cast<size_t>(index)]);
    // While a pop-up is open, further touches are ignored and m_cellIndex stays on the mail being
    // read.
    if (!mail || m_open.Get()) return;
    m_cellIndex = index;
    m_open.Set(MailOpenView::AddMailOpenView(*this, *mail));
}

void MailView::CloseGoneMail() {
    if (MailOpenView* open = m_open.Get(); open && !Mails().FindMail(open->GetMailID())) m_open.ClosePlain();
}

void MailView::DeleteCell(uint32_t mailId) {
    const auto gone = std::ranges::find(m_shown, mailId);
    // Forgets the touched row if it is the one that goes. The row itself vanishes through
    // RefreshCell, which reads the manager again, so the manager must have dropped the mail before
    // this call.
    if (gone != m_shown.end() && std::distance(m_shown.begin(), gone) == m_cellIndex) m_cellIndex = -1;
    RefreshCell();
}

void MailView::RefreshCell() {
    // The id is kept because positions shift: with ids 7, 8, 9 and index 2, losing 7 moves mail 9
    // to index 1. Here 0 stands for no touched row, and when it is not found the index becomes -1.
    const uint32_t remembered =
        m_cellIndex >= 0 && static_cast<size_t>(m_cellIndex) < m_shown.size() ? m_shown[m_cellIndex] : 0;
    InitData();
    const auto found = std::ranges::find(m_shown, remembered);
    m_cellIndex = found == m_shown.end() ? -1 : static_cast<int>(std::distance(m_shown.begin(), found));
    CloseGoneMail();
    // Runs after InitData, since the row count must follow the rebuilt ids.
    InitView();
}

void MailView::OnTap(int tag) {
    if (tag == kClose || tag == kCloseToo) GuiMgr::Close<MailView>();
}
