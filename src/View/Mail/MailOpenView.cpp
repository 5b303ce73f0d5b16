/*
 * Builds the pop-up for one mail and answers its buttons. InitView stores the mail's id and flag
 * first, because the text layout, the button's caption and the attachments panel all depend on the
 * flag. The height of the text is estimated from its length in bytes, not measured. The action
 * button sends the request that fits the flag and then removes the pop-up, while the close button
 * only removes it.
 */
#include "View/Mail/MailOpenView.h"

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Tips.h"
#include "Model/Requests/PackSend.h"
#include "View/Mail/MailView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kClose = 1, kTitle = 1111, kTextArea = 112, kAttachments = 1121, kAction = 113, kActionCaption = 114 };
enum Text : uint32_t {
    kMarkRead = 10021,
    kTake = 10185,
    kBack = 10027,
    kRechargeTitle = 10517,
    kPrizeTitle = 10538,
    kFirstRechargeTitle = 10972,
};

constexpr size_t kBytesPerLine = 73;
constexpr float kLineHeight = 20;
constexpr float kTextWidth = 490;
constexpr float kInnerWidth = 380;
constexpr float kShortest = 336;
constexpr float kAttachmentsHeight = 200;
// This is kShortest less kAttachmentsHeight, 336 - 200, so a short text and the attachments
// together fill the area exactly. Change the three together.
constexpr float kShortTextWithAttachments = 136;
constexpr Vec2 kTextPlace{3, 0};
// The label's foot lies kAttachmentsHeight up, which leaves the room under it to the attachments.
// The two values have to agree.
constexpr Vec2 kTextPlaceWithAttachments{10, 200};
constexpr Color3 kTextColour{249, 193, 120};
constexpr float kTextSize = 18;
constexpr Color3 kCountColour{254, 163, 36};
constexpr float kCountSize = 24;
constexpr float kStartX = 10;
constexpr float kCurrencyY = 95;
constexpr float kCountY = 110;
constexpr float kIconPitch = 125;
constexpr float kIconSide = 70;
// Below the currencies, from the panel's foot.
constexpr float kHeroY = 5;
constexpr float kItemY = 10;
constexpr float kItemScale = 0.84F;

// Null means that the id is no currency, and ShowAttachments then makes a hero or item icon for
// it.
const char* CurrencyPicture(uint32_t id) {
    switch (id) {
    case ItemId::kSilver: return "n_icon_money50.png";
    case ItemId::kDiamond: return "n_icon_token50.png";
    case ItemId::kArenaCurrency: return "n_icon_xianshi.png";
    case ItemId::kClimbCurrency: return "n_icon_lingshi.png";
    default: return nullptr;
    }
}

// The product of a recharge mail: the diamonds of the last row whose bonus is the mail's first amount, or 0.
uint32_t RechargedDiamonds(const Mail& mail, bool first) {
    const auto& rows = ParserManager::singleton()->recharge();
    uint32_t diamonds = 0;
    // Ids run up to and including Size(), which covers a table numbered from 0 as well as one
    // numbered from 1. An id without a row gives null and is passed over.
    for (uint32_t id = 0; id <= rows.Size(); ++id) {
        const _tagRES_VIP_STORE* row = rows.FindData(id);
        // A first recharge is compared by its own bonus column. There is no break, so if two rows
        // share the bonus 50 and hold 500 and then 980 diamonds, the result is 980.
        if (row && (first ? row->firstBonusDiamonds : row->bonusDiamonds) == mail.GetItemNum(0))
            diamonds = row->diamonds;
    }
    return diamonds;
}

// A node of 140 by 100 with a side of 70 gets the scale 0.7 and covers 98 by 70, so the longer
// side may exceed the given one. A node without a size keeps its scale, which avoids a division by
// zero.
void ScaleToShorterSide(Node& node, float side) {
    const Size size = node.getContentSize();
    const float shorter = std::min(size.width, size.height);
    if (shorter > 0) node.setScale(side / shorter);
}
}  // namespace

MailOpenView* MailOpenView::AddMailOpenView(Node& parent, const Mail& mail) {
    MailOpenView* view = CreateGameUILayer();
    if (!view) return nullptr;
    view->InitView(mail);
    return parent.addChild(view, kZInMailView);
}

size_t MailOpenView::TextLines(std::string_view text) {
    // Rounds up without floating point: 73 bytes give 1 line, 74 give 2 and an empty text gives 0.
    // Bytes are counted, so characters of several bytes fill a line sooner.
    return (text.size() + kBytesPerLine - 1) / kBytesPerLine;
}

std::string MailOpenView::MailText(const Mail& mail) {
    const uint32_t message = mail.GetMSGID();
    const bool recharge = mail.GetTitleID() == kRechargeTitle || mail.GetTitleID() == kFirstRechargeTitle;
    // A message id of 0 means that the mail carries its own text, so no message is looked up, even
    // under a recharge title.
    if (message == 0) return mail.GetMSGInfo();
    if (!recharge) return GetMSG(message);
    // A recharge message takes the number of diamonds bought, which the mail does not hold and
    // which is worked back from its attached bonus.
    return FormatMSG(message, RechargedDiamonds(mail, mail.GetTitleID() == kFirstRechargeTitle));
}

void MailOpenView::InitView(const Mail& mail) {
    m_mailId = mail.GetMailID();
    m_flag = mail.GetFlag();
    InitScrollView(mail);
    SetText(kTitle, MailTitle(mail));
    // A new mail offers to be marked read, a pinned one to have its attachments taken, and a read
    // one just the way back. The cases match those in OnClickCloseButton.
    SetText(kActionCaption, GetMSG(m_flag == MailFlag::New ? kMarkRead : m_flag == MailFlag::Pinned ? kTake : kBack));
    if (m_flag == MailFlag::Pinned) {
        ShowAttachments(mail);
    } else {
        SetWidgetVisible(kAttachments, false);
    }
}

void MailOpenView::InitScrollView(const Mail& mail) {
    auto& area = Get<ScrollView>(kTextArea);
    area.setDirection(ScrollDirection::Vertical);
    area.setTouchEnabled(true);
    const std::string text = MailText(mail);
    float height = kLineHeight * static_cast<float>(TextLines(text));
    Size inner;
    if (m_flag == MailFlag::Pinned) {
        // A pinned text of 150 bytes takes 3 lines, 60 high; 60 + 200 is below 336, so the fixed
        // short layout is used. One of 500 bytes takes 7 lines, 140 high, and the inner area grows
        // to 340.
        if (height + kAttachmentsHeight < kShortest) {
            height = kShortTextWithAttachments;
            inner = {kInnerWidth, kShortest};
        } else {
            inner = {kInnerWidth, height + kAttachmentsHeight};
        }
    } else if (height < kShortest) {
        height = kShortest;
        inner = {kInnerWidth, kShortest - 2};
    } else {
        inner = {kInnerWidth, height};
    }
    // The inner area is kept at least as wide as the visible one.
    area.setInnerSize({std::max(inner.width, area.getContentSize().width), inner.height});

    auto* label = make<Label>(text, TextStyle{.font = "BDZongYi-A001.ttf", .size = kTextSize});
    label->setAnchor({0, 0});
    label->setAlignment(TextAlign::Left, TextVAlign::Top);
    label->setTextArea({kTextWidth, height});
    label->setColor(kTextColour);
    label->setPosition(m_flag == MailFlag::Pinned ? kTextPlaceWithAttachments : kTextPlace);
    area.addChild(label);
    // This comes after the inner size is set, since the top depends on it, and shows the first
    // line of a long text.
    area.scrollToTop();
}

void MailOpenView::ShowAttachments(const Mail& mail) {
    Widget& panel = Get(kAttachments);
    panel.setVisible(true);
    panel.setPosition({0, 0});
    // Currencies and icons form two separate rows. For currencies x moves on by the real width of
    // each picture and amount, while placed counts icons set at a fixed pitch: the third one lies
    // at 125 * 2 + 10 = 260.
    float x = kStartX;
    int placed = 0;
    for (size_t slot = 0; slot < kMailAttachments; ++slot) {
        const uint32_t id = mail.GetItemID(slot);
        const uint32_t count = mail.GetItemNum(slot);
        // An id of 0 is an empty slot. The loop goes on, so filled slots may follow it.
        if (id == 0) continue;
        if (const char* picture = CurrencyPicture(id)) {
            auto* image = make<ImageBox>();
            image->setPicture(picture);
            image->setAnchor({0, 0});
            image->setPosition({x, kCurrencyY});
            panel.addChild(image);
            auto* amount = make<Label>(StringWithFormat("*%d", static_cast<int>(count)), TextStyle{.size = kCountSize});
            amount->setAnchor({0, 0});
            amount->setColor(kCountColour);
            amount->setPosition({x + image->getContentSize().width, kCountY});
            panel.addChild(amount);
            x = amount->getPosition().x + amount->getContentSize().width;
            continue;
        }
        Node* icon = nullptr;
        if (ItemId::IsHero(id)) {
            const bool swapped = mail.GetTitleID() == kPrizeTitle;
            icon = HeroHeadView::AddHeroHead(HeroLook(id, swapped ? 3 : 0, swapped ? 0 : 3, 1), 1);
        } else {
            icon = ItemView::CreateItemView(id, count, kItemScale);
        }
        // An icon that could not be made is not counted, so the next one takes its place and
        // leaves no gap.
        if (!icon) continue;
        ++placed;
        ScaleToShorterSide(*icon, kIconSide);
        icon->setPosition(
            {kIconPitch * static_cast<float>(placed - 1) + kStartX, ItemId::IsHero(id) ? kHeroY : kItemY});
        panel.addChild(icon);
    }
}

void MailOpenView::OnTap(int tag) {
    if (tag == kAction) return OnClickCloseButton();
    if (tag == kClose) removeFromParent();
}

// The server answers with a mail push and then a tip, which ends the wait.
void MailOpenView::OnClickCloseButton() {
    PackSend& send = *PackSend::singleton();
    // The choice rests on the flag that the mail had when the pop-up was built.
    switch (m_flag) {
    case MailFlag::New:
        TimeLostView::OpenTimeLostView({MSG_CG_TIPSMSG_G2C::kKey});
        send.SendRequestChangeMailStatus(m_mailId);
        break;
    case MailFlag::Pinned:
        TimeLostView::OpenTimeLostView({MSG_CG_TIPSMSG_G2C::kKey});
        send.SendRequestObtainMailReward(m_mailId);
        break;
    // A read mail sends nothing, so no wait is opened that a reply would have to end.
    case MailFlag::Read: break;
    }
    // Removal comes last because the requests above still read m_mailId, and the view may not
    // outlive it.
    removeFromParent();
}
