#pragma once

#include "View/Framework/GameUILayer.h"

// What a pop-up's buttons do besides closing it. Wrap a call-back in guarded() when its target can close first.
struct _POPVIEW_HDLR {
    std::function<void()> ok = {};
    std::function<void()> cancel = {};
    std::function<void()> back = {};  // the Return button
};

// The common message box. Several may be open at once.
class ComnPopView : public Screen<ComnPopView> {
public:
    ComnPopView() : Screen({.name = "ComnPopView", .type = eUITYPE::ComnPop, .openStyle = UIStyle::Popup}) {}

    static ComnPopView* popOk(const std::string& text, const std::string& ok, _POPVIEW_HDLR handler = {});
    static ComnPopView* popOkCancel(const std::string& text, const std::string& ok, const std::string& cancel,
                                    _POPVIEW_HDLR handler = {});
    static ComnPopView* popOkCancelReturn(const std::string& text, const std::string& ok, const std::string& cancel,
                                          const std::string& back, _POPVIEW_HDLR handler = {});
    // No buttons: a tap anywhere closes it.
    static ComnPopView* popModal(const std::string& text);

    // With the usual captions.
    static ComnPopView* Notice(const std::string& text, std::function<void()> onOk = {});
    static ComnPopView* Confirm(const std::string& text, std::function<void()> onOk);

    void close() override {}

private:
    // The captions are in the order OK, Cancel, Return.
    static ComnPopView* ShowPop(const std::string& text, std::initializer_list<std::string> captions,
                                _POPVIEW_HDLR handler);
    void arrangeButtons(std::initializer_list<std::string> captions);
    void OnTap(int tag) override;

    _POPVIEW_HDLR m_handler;
    bool m_hasButtons = false;
};
