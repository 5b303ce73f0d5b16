// The screens' side of the model's notices that no one screen owns.
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Model/Notices/ChatNotices.h"
#include "Model/Notices/RequestNotices.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/GTRichLabelTTF.h"
#include "View/Widgets/TimeLostView.h"

// Lays the text out in a temporary label 941 wide and asks it for its lines. The result is at
// least 1, even if the label reports none.
int ChatLineCount(const std::string& richText) {
    constexpr float kFontSize = 24;
    constexpr Size kLineBox{941, 30};
    return std::max(1, GTRichLabelTTF::create(richText, "Helvetia", kFontSize, kWhite, kLineBox)->getLineCount());
}

void EndRequestWait(MsgKey reply) {
    TimeLostView::CloseTimeLostView(reply);
}

void NoticeNotSent() {
    // Until the game world has been entered, the notice is dropped without a tip.
    if (GuiMgr::singleton()->getIsEnterGameWorld()) FloatMsgView::AddTips(GetMSG(Msg::kNotConnected));
}
