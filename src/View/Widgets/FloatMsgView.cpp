/*
 * Shows a short message in a box that goes away by itself. AddTips picks the parent and clears the
 * earlier tip, InitView builds the box round the text, and a timer on the tip removes it. The
 * shared kTipTag is how a later call finds the tip it replaces.
 */
#include "View/Widgets/FloatMsgView.h"

#include "Data/GetMSG.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"

namespace {
enum Tag { kTipsPanel = 2 };

constexpr int kTipTag = -12345;
constexpr float kMargin = 10;
constexpr float kHighFromTop = 115;
constexpr float kMaxTextWidth = 900;
constexpr Color3 kTextColor{0, 188, 176};
constexpr float kFontSize = 26;
constexpr float kBoxCorner = 20;  // of the nine-slice box
}  // namespace

FloatMsgView* FloatMsgView::AddTips(const std::string& text, float seconds, bool high) {
    if (GuiMgr::singleton()->isRunning()) return AddTips(GuiMgr::singleton(), text, seconds, high);
    // The other overload clears the view manager alone, so a tip on the root view has to go here.
    GameView::singleton()->removeChildByTag(kTipTag);
    return AddTips(GameView::singleton(), text, seconds, high);
}

FloatMsgView* FloatMsgView::AddTips(Node* parent, const std::string& text, float seconds, bool high) {
    GuiMgr::singleton()->removeChildByTag(kTipTag);
    FloatMsgView* tip = parent ? CreateGameUILayer() : nullptr;
    if (!tip) return nullptr;
    tip->InitView(text, high);
    tip->scheduleOnce(seconds, [tip] { tip->removeFromParent(); });
    return parent->addChild(tip, kZTip, kTipTag);
}

void FloatMsgView::InitView(const std::string& text, bool high) {
    auto* label = make<Label>(text);
    label->setFont("Marker Felt");
    label->setFontSize(kFontSize);
    label->setColor(kTextColor);
    // Shorter text keeps its natural width, so that the box fits closely round it.
    if (label->getSize().width > kMaxTextWidth) label->setTextArea({kMaxTextWidth, 0});
    label->setAnchor({});
    label->setPosition({kMargin, kMargin});

    auto* box = make<ImageBox>("9sprite_popwindow_bg1.png");
    box->setSlice({kBoxCorner, kBoxCorner, kBoxCorner, kBoxCorner});
    box->setAnchor({});
    // A label of 300 x 30 gets a box of 320 x 50.
    box->setSize({label->getSize().width + 2 * kMargin, label->getSize().height + 2 * kMargin});
    box->addChild(label);

    Widget& panel = Get(kTipsPanel);
    box->setPosition(panel.getSize().center() - box->getSize().center());
    // Moves the bottom edge to 115 below the panel's top; the box stays centred sideways.
    if (high) box->setPositionY(panel.getSize().height - kHighFromTop);
    panel.addChild(box);
}

void ShowTip(uint32_t message) {
    FloatMsgView::AddTips(GetMSG(message));
}
