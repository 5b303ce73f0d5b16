/*
 * Lets the player edit the faction's notice in a box filled from the open home page, and sends the
 * text once it has changed. A notice without text is held as a single space: it becomes an empty
 * box on the way in and a space again on the way out. OK compares the text, measures it, hands it
 * to the manager and then sends it.
 */
#include "View/Faction/FactionNoticeView.h"

#include "Common/Utf8.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kCancel = 151, kOk = 155, kNoticeArea = 148 };
enum Text : uint32_t { kTooLong = 10924 };
constexpr size_t kMaxBytes = 240;
constexpr Color3 kInk{69, 12, 0};
constexpr float kFontSize = 24;
// The notice that says there is none.
const char* const kNoNotice = " ";
}  // namespace

bool FactionNoticeView::init() {
    const FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>();
    m_original = home ? home->GetNotice() : std::string();
    m_box = StaticControl::CreateEditBox(
        Get(kNoticeArea), {.maxLength = kMaxBytes, .background = "n_9sprite_input1.png", .fontColor = kInk});
    m_box->setFontSize(kFontSize);
    m_box->setText(m_original == kNoNotice ? std::string() : m_original);
    return true;
}

std::string FactionNoticeView::GetNotice() const {
    const std::string text = m_box ? m_box->getText() : std::string();
    return text.empty() ? kNoNotice : text;
}

void FactionNoticeView::OnTap(int tag) {
    if (tag == kCancel) GuiMgr::Close<FactionNoticeView>();
    if (tag == kOk) OnEventConfirmBtnClicked();
}

void FactionNoticeView::OnEventConfirmBtnClicked() {
    const std::string notice = GetNotice();
    // Without a home page m_original is empty while an untouched box reads as a space, so both
    // forms of no notice count as unchanged and nothing is sent.
    if (notice == m_original || (notice == kNoNotice && m_original.empty())) {
        GuiMgr::Close<FactionNoticeView>();
        return;
    }
    // The box has its own limit of 240, so 81 plain letters fit into it and are turned back here;
    // the editor stays open with the text.
    if (GetCharNumInString(notice) > kMaxCharacters) return ShowTip(kTooLong);
    FactionManager::singleton()->SetSentNotice(notice);
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_MODIFY_NOTICE_W2C::kKey});
    PackSend::singleton()->SendModifyFactionNotice(notice);
}
