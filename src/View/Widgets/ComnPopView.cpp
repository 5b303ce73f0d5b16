/*
 * Builds the common message box and answers its taps. The public makers all come down to ShowPop,
 * which creates the layer, stores the handler, fills in text and captions, and adds the box to the
 * view manager, or to the root view while that manager is not running. A later tap reaches OnTap,
 * which runs the matching call-back and then closes the box.
 */
#include "View/Widgets/ComnPopView.h"

#include "Common/Msg.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"

namespace {
enum Tag { kRoot = 0, kReturnButton = 11, kCancelButton = 12, kOkButton = 13, kText = 14 };

// From right to left.
constexpr Tag kButtons[] = {kOkButton, kCancelButton, kReturnButton};

// A caption's tag follows from its button's: 13 gives 131.
constexpr int CaptionOf(Tag button) {
    return button * 10 + 1;
}
}  // namespace

ComnPopView* ComnPopView::popOk(const std::string& text, const std::string& ok, _POPVIEW_HDLR handler) {
    return ShowPop(text, {ok}, std::move(handler));
}

ComnPopView* ComnPopView::popOkCancel(const std::string& text, const std::string& ok, const std::string& cancel,
                                      _POPVIEW_HDLR handler) {
    return ShowPop(text, {ok, cancel}, std::move(handler));
}

ComnPopView* ComnPopView::popOkCancelReturn(const std::string& text, const std::string& ok, const std::string& cancel,
                                            const std::string& back, _POPVIEW_HDLR handler) {
    return ShowPop(text, {ok, cancel, back}, std::move(handler));
}

ComnPopView* ComnPopView::popModal(const std::string& text) {
    return ShowPop(text, {}, {});
}

ComnPopView* ComnPopView::Notice(const std::string& text, std::function<void()> onOk) {
    return popOk(text, GetMSG(Msg::kOk), {.ok = std::move(onOk)});
}

ComnPopView* ComnPopView::Confirm(const std::string& text, std::function<void()> onOk) {
    return popOkCancel(text, GetMSG(Msg::kOk), GetMSG(Msg::kCancel), {.ok = std::move(onOk)});
}

ComnPopView* ComnPopView::ShowPop(const std::string& text, std::initializer_list<std::string> captions,
                                  _POPVIEW_HDLR handler) {
    // An empty list passes the caption test, which popModal relies on.
    ENGINE_CHECK(!text.empty() && std::ranges::none_of(captions, &std::string::empty));
    ComnPopView* pop = CreateGameUILayer();
    if (!pop) return nullptr;
    pop->m_handler = std::move(handler);
    pop->m_hasButtons = captions.size() > 0;
    pop->SetText(kText, text);
    pop->arrangeButtons(captions);
    // Ahead of edit boxes and of screens that have raised their priority, which would be touched through it.
    pop->setTouchPriority(kTouchConfirm);

    if (GuiMgr::singleton()->isRunning()) return GuiMgr::singleton()->addChild(pop, kZConfirm);
    GameView::singleton()->setUpdateDlg(pop);
    return GameView::singleton()->addChild(pop, kZConfirm);
}

void ComnPopView::arrangeButtons(std::initializer_list<std::string> captions) {
    const auto count = static_cast<float>(captions.size());
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // Caption i belongs to kButtons[i], so a single caption leaves just the OK button enabled.
        Widget& button = Get(kButtons[i]);
        button.setEnabled(i < captions.size());
        if (i >= captions.size() || !button.getParent()) continue;
        SetText(CaptionOf(kButtons[i]), captions.begin()[i]);
        const Rect room = button.getParent()->getLocalBox();
        const float width = button.getSize().width;
        // The free width is split into equal whole gaps, one more than there are buttons: two
        // buttons of 200 in a room of 600 give 200 / 3, cut to 66.
        const float gap = std::trunc((room.width - count * width) / (count + 1));
        // The first caption takes the rightmost place. In that example OK has place 1 and starts
        // at 66 + 266 = 332, while Cancel has place 0 and starts at 66.
        const float place = count - 1 - static_cast<float>(i);
        button.setPositionX(room.x + gap + place * (gap + width) + width * button.getAnchor().x);
    }
}

void ComnPopView::OnTap(int tag) {
    // A box with buttons has to be answered by one of them, so a tap beside them is ignored.
    if (tag == kRoot && m_hasButtons) return;
    if (tag == kOkButton && m_handler.ok) m_handler.ok();
    if (tag == kCancelButton) GameView::singleton()->setKeysEnabled(true);
    if (tag == kCancelButton && m_handler.cancel) m_handler.cancel();
    if (tag == kReturnButton && m_handler.back) m_handler.back();
    // The call-backs are held by this box, so they run before it closes.
    CloseWithStyle();
}
