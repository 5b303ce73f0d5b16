/*
 * Shows the chat lines of one channel at a time and sends the player's own. The channel decides
 * which list the table shows, which edit boxes exist and which receiver a message carries, so
 * changing it rebuilds the table and the boxes together. The table is given empty cells, which
 * update() then fills from the same list. A tap on another player's line opens a menu that works
 * on a kept copy of the sender's id and name. The receiver comes from that menu, the friend picker
 * or typing, and the send handler reads whichever was set last.
 */
#include "View/Chat/ChatMsgView.h"

#include "Common/Msg.h"
#include "Controller/KeyWordFilter.h"
#include "Controller/SoundMgr.h"
#include "Data/GetMSG.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "Platform/JNIUtil.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/Menu.h"

namespace {
enum Tag {
    kChooserButton = 18,
    kChooser = 20,
    kWorldButton = 11,
    kFactionButton = 12,
    kPrivateButton = 13,
    kSend = 14,
    kClose = 16,
    kNameCaption = 17,
    kTableHost = 556,
    kEmptyHint = 5560,
    kWideBox = 121,
    kMessageBox = 122,
    kNameBox = 123,
    kWorldTitle = 581,
    kPrivateTitle = 613,
    kFactionTitle = 667,
    kPicker = 633,
    kUnused = 181,
};
// The two entries of the menu on another player's line: made in code.
enum MenuTag { kMenuPrivate = 9001, kMenuAddFriend = 9002 };
enum RowTag { kName = 1, kText = 2, kChannelLabel = 3, kHead = 527 };
enum Text : uint32_t {
    kChatRefused = 11003,
    kWorldLevel = 10732,
    kTooFast = 10754,
    kEmptyText = 10490,
    kNoReceiver = 10519,
    kFactionLevel = 10184,
    kAlreadyFriends = 10762,
    kSaid = 10557,
    kPrivateFromOther = 10650,
    kPrivateFromMe = 10651,
    kWorldChannel = 10530,
    kNamePlaceholder = 10534,
    kSystemSender = 10882,
};

constexpr int kTableTag = 10001;
constexpr int kWorldLevelNeeded = 10;
constexpr int kFactionLevelNeeded = 17;
// The table made by InitView has this size; the first change of channel replaces it with one of
// kTable.
constexpr Size kFirstTable{965, 400};
constexpr Vec2 kFirstTablePlace{18, 40};
constexpr Size kTable{935, 400};
constexpr Vec2 kTablePlace{38, 40};
constexpr Size kRow{926, 90};
constexpr size_t kLongestText = 50;
constexpr size_t kLongestName = 8;
constexpr Color3 kOwnName{81, 243, 25};
constexpr Color3 kOtherName{255, 120, 0};
constexpr Color3 kSaidText{255, 208, 137};
constexpr Color3 kLinkText{255, 0, 0};
constexpr Color3 kBoxText{58, 27, 6};
constexpr float kBoxFontSize = 26;
constexpr float kHeadScale = 0.5F;
constexpr float kNameGap = 8;
constexpr float kMenuRightOfRow = 250;
constexpr float kMenuAboveRow = 37;
constexpr int kMenuZ = 10000;

bool IsPrivate(eCHATMSG_TYPE channel) {
    return channel == eCHATMSG_TYPE::Private;
}
}  // namespace

ChatMsgCellView* ChatMsgCellView::AddChatMsgCellView(const ChatMsg& line) {
    ChatMsgCellView* row = CreateGameUILayer();
    if (row) row->InitView(line);
    return row;
}

void ChatMsgCellView::InitView(const ChatMsg& line) {
    const bool own = line.getIsMe();
    std::string name = IsPrivate(line.getMainType())
                           ? FormatMSG(own ? kPrivateFromMe : kPrivateFromOther, line.GetRoleName())
                           : FormatMSG(kSaid, line.GetRoleName());
    // This overrides the name chosen above, whatever the channel of a system line.
    if (line.IsSystem()) name = GetMSG(kSystemSender);
    Label& nameLabel = Get<Label>(kName);
    nameLabel.setText(std::move(name));
    Place(kHead, line.IsSystem() ? nullptr : PlayerHeadView2::AddPlayerHeadView2(line.GetPlayerHead(), kHeadScale));

    // The text follows the name on its line, and wraps within the row.
    Label& text = Get<Label>(kText);
    // Measured only after the name is set, since its width decides where the text starts. A name
    // ending at 200 puts the text at 208 and leaves it 926 - 208 - 8 = 710 to wrap in.
    const Rect nameBox = nameLabel.getBoundingBox();
    const float left = nameBox.maxX() + kNameGap;
    text.setPositionX(left);
    text.setTextArea({kRow.width - left - kNameGap, text.getContentSize().height});
    text.setText(line.GetContent());

    const auto channel = static_cast<uint32_t>(line.getMainType());
    // The label's message id is 10530 plus the channel's number, and channels numbered above 2
    // share 10532.
    SetText(kChannelLabel, GetMSG(kWorldChannel + std::min<uint32_t>(channel, 2)));
    const Color3 nameColor = own ? kOwnName : kOtherName;
    nameLabel.setColor(nameColor);
    Get(kChannelLabel).setColor(nameColor);
    const bool replay = line.getLinkType() == eCHATMSG_LINK_TYPE::Replay;
    text.setColor(replay ? kLinkText : kSaidText);
    text.setTouchEnabled(replay);
    // Zero stands for no replay, and OnTap then ignores the touch.
    m_replayId = replay ? line.getArg() : 0;
}

Rect ChatMsgCellView::GetTextBox() const {
    return Get(kText).getWorldBox();
}

void ChatMsgCellView::OnTap(int tag) {
    if (tag == kText && m_replayId != 0) FightReplayManager::singleton()->PlayReplay(m_replayId);
}

// If the row cannot be created, the cell stays empty.
void ChatMsgCell::InitView(const ChatMsg& line) {
    if (ChatMsgCellView* row = ChatMsgCellView::AddChatMsgCellView(line)) addChild(row, 0, kRowTag);
}

void ChatMsgView::AfterClose() {
    ShowTownChatButton(true);
}

bool ChatMsgView::init() {
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
    // Starts with the wait already over, so that the first message can go out at once.
    m_sinceSend = kSendInterval;
    SetWidgetVisible(kUnused, false);
    scheduleUpdate();
    return true;
}

// Replaces the table without loading it: the caller must reload it or call Refresh. An open menu
// is a child of the old table, so it has to be removed first.
void ChatMsgView::MakeTable(Size size, Vec2 position) {
    Widget& host = Get(kTableHost);
    host.removeAllChildren();
    TableSource* source = this;
    TableDelegate* delegate = this;
    m_table = make<TableView>(size, source, delegate);
    m_table->setPosition(position);
    m_table->setTag(kTableTag);
    m_table->setDirection(ScrollDirection::Vertical);
    m_table->setFillOrder(FillOrder::TopDown);
    host.addNode(m_table.get());
}

// The channel comes first because CreateEditBox and Refresh read it, and the table precedes
// ShowChooser, which sets whether it takes touches.
void ChatMsgView::InitView() {
    m_channel = eCHATMSG_TYPE::World;
    MakeTable(kFirstTable, kFirstTablePlace);
    SetWidgetVisible(kNameCaption, false);
    SetWidgetVisible(kPrivateTitle, false);
    SetWidgetVisible(kFactionTitle, false);
    ShowChooser(false);
    EnableWidgt(kPicker, false);
    SetWidgetVisible(kPicker, false);
    CreateEditBox();
    Refresh();
}

void ChatMsgView::ShowChooser(bool shown) {
    SetWidgetVisible(kChooser, shown);
    for (const Tag button : {kWorldButton, kFactionButton, kPrivateButton}) Get(button).setTouchEnabled(shown);
    m_chooserOpen = shown;
    // The chooser drops over the list, which would take its touches.
    if (m_table) m_table->setTouchEnabled(!shown);
}

void ChatMsgView::ShowChanel(eCHATMSG_TYPE channel) {
    RemoveMenu();
    // Choosing the current channel again keeps the table and whatever is typed in the boxes; only
    // the lines are refreshed.
    if (channel != m_channel) {
        m_channel = channel;
        MakeTable(kTable, kTablePlace);
        m_table->reload();
        CreateEditBox();
    }
    Refresh();
    SetWidgetVisible(kWorldTitle, channel == eCHATMSG_TYPE::World);
    SetWidgetVisible(kFactionTitle, channel == eCHATMSG_TYPE::Faction);
    SetWidgetVisible(kPrivateTitle, IsPrivate(channel));
    EnableWidgt(kPicker, IsPrivate(channel));
    Get(kPicker).setTouchEnabled(IsPrivate(channel));
    SetWidgetVisible(kPicker, IsPrivate(channel));
    ShowChooser(false);
}

void ChatMsgView::Refresh() {
    if (!m_table) return;
    m_table->reload();
    SetWidgetVisible(kEmptyHint, ShownLines().empty());
    const float view = m_table->getContentSize().height;
    const float content = m_table->getInnerSize().height;
    // An inner height of 270 in a view of 400 gives an offset of 130. Once the content is at least
    // as tall as the view, the offset is 0.
    m_table->scrollTo({0, view > content ? view - content : 0});
}

// The world channel shows the list of all lines, while messages sent from it still go out as
// World. The table's count, the filling and the taps all read this list, so their indexes agree.
const std::vector<ChatMsg>& ChatMsgView::ShownLines() const {
    const ChatMsgManager& chat = *Player::singleton()->GetChatMsgManager();
    return chat.GetMsgVecByType(m_channel == eCHATMSG_TYPE::World ? eCHATMSG_TYPE::All : m_channel);
}

int ChatMsgView::cellCount(TableView&) {
    return static_cast<int>(ShownLines().size());
}

Size ChatMsgView::cellSize(TableView&, int) {
    return kRow;
}

// Rows are handed out empty; update() fills those in view, one a frame.
TableCell* ChatMsgView::cellAt(TableView& table, int index) {
    // A reused cell still holds the row of an earlier line, so it is emptied before it is handed
    // out under its new index.
    auto* cell = table.dequeueCell<ChatMsgCell>();
    if (!cell) cell = make<ChatMsgCell>();
    cell->removeAllChildren();
    cell->setTag(index);
    m_refill = true;
    return cell;
}

void ChatMsgView::update(float dt) {
    GameUILayer::update(dt);
    m_sinceSend += dt;
    if (!m_table) return;
    const std::vector<ChatMsg>& lines = ShownLines();
    // However many cells were handed out since the last frame, filling restarts once. If row 12 is
    // the first in view, the cursor goes to 12; with no cell in view it goes past the end, which
    // means there is nothing to do.
    if (std::exchange(m_refill, false)) {
        // From the first row in view: the rows above it are not there to fill.
        const std::vector<TableCell*> shown = m_table->getVisibleCells();
        m_fillCursor = shown.empty() ? lines.size() : static_cast<size_t>(shown.front()->getIndex());
    }
    if (m_fillCursor >= lines.size()) return;
    auto* cell = static_cast<ChatMsgCell*>(m_table->getCell(static_cast<int>(m_fillCursor)));
    if (!cell) {
        m_fillCursor = lines.size();  // past the last row in view
        return;
    }
    // A restart also passes over rows that were filled before, and without this they would get a
    // second row on top of the first.
    cell->removeAllChildren();
    cell->InitView(lines[m_fillCursor]);
    ++m_fillCursor;
}

void ChatMsgView::onCellTapped(TableView& table, TableCell& cell) {
    const std::vector<ChatMsg>& lines = ShownLines();
    const auto index = static_cast<size_t>(cell.getIndex());
    // The list may have changed since the table was last loaded, so the index is checked again.
    if (index >= lines.size()) return;
    const ChatMsg& line = lines[index];
    const Vec2 touch = table.getTouchPoint();
    // While a menu is open, a tap on a row never opens another one: it closes the menu or is left
    // to it.
    if (m_menu) {
        // A touch on the menu is the menu's own.
        if (!m_menu->getWorldBox().contains(touch)) RemoveMenu();
        return;
    }
    if (line.getIsMe() || line.IsSystem()) return;
    // A touch on the replay text belongs to the row, whose OnTap plays the replay. Elsewhere on
    // the same row the menu opens as usual.
    if (const ChatMsgCellView* row = static_cast<ChatMsgCell&>(cell).GetRow();
        row && line.getLinkType() == eCHATMSG_LINK_TYPE::Replay && row->GetTextBox().contains(touch))
        return;
    OpenMenu(line, cell);
}

void ChatMsgView::onTableScrolled(TableView&) {
    // Scrolling without a moved touch leaves the menu open.
    if (m_table && m_table->isTouchMoved()) RemoveMenu();
}

void ChatMsgView::OpenMenu(const ChatMsg& line, const TableCell& cell) {
    // Copied, because the entries are chosen later, when the line may no longer be in the list.
    m_menuSenderId = line.getRoleIDSender();
    m_menuSenderName = line.GetRoleName();
    auto* image = make<ImageBox>();
    image->setPicture("n_bg_chatmenu.png");
    const Size size = image->getContentSize();
    // Beside the touched row, within the table.
    const Vec2 row = m_table->toLocal(cell.toWorld({0, 0}));
    // The clamp keeps the whole image inside the table, and needs an image no taller than the
    // table. With an image 100 high and a table of 400, a row at 200 gives 200 + 45 - 50 + 37 =
    // 232, while a row at 0 gives 32, which is raised to 50.
    const float y = std::clamp(row.y + kRow.height / 2 - size.height / 2 + kMenuAboveRow, size.height / 2,
                               m_table->getContentSize().height - size.height / 2);
    image->setPosition({(row.x + kMenuRightOfRow) / 2 + size.width / 2, y});
    auto* menu = image->addChild(make<Menu>(), 1);
    menu->setContentSize(size);
    menu->setPosition({-size.width / 2, -size.height / 2});  // an image's children are placed from its centre
    for (const MenuTag tag : {kMenuPrivate, kMenuAddFriend}) {
        auto* entry = make<MenuItem>(Size{size.width, size.height / 2},
                                     guarded(this, [this, tag](MenuItem*) { ClickMenu(tag); }));
        // Each entry covers half of the image: at a height of 100, the private entry is centred at
        // 75 and the friend entry at 25.
        entry->setPosition({size.width / 2, tag == kMenuPrivate ? size.height * 3 / 4 : size.height / 4});
        menu->addChild(entry, 0, tag);
    }
    // As a child of the table, the menu shares its coordinates, which is why the row was converted
    // to them above.
    m_table->addChild(image, kMenuZ);
    m_menu = image;
}

void ChatMsgView::RemoveMenu() {
    if (Node* menu = m_menu.get()) menu->removeFromParent();
    m_menu = nullptr;
}

void ChatMsgView::ClickMenu(int entry) {
    if (entry == kMenuPrivate) {
        m_receiverId = m_menuSenderId;
        // The channel changes before the name is set, because the change may create the name box,
        // and CreateEditBox fills that with the last receiver's name. Rebuilding the boxes leaves
        // m_receiverId alone.
        ShowChanel(eCHATMSG_TYPE::Private);
        if (m_nameBox) m_nameBox->setText(m_menuSenderName);
    } else if (Player::singleton()->GetFriendManager()->FindFriendByID(m_menuSenderId)) {
        ShowTip(kAlreadyFriends);
    } else {
        PackSend::singleton()->SendRequestAddFriend(m_menuSenderName);
    }
    RemoveMenu();
}

void ChatMsgView::OnTap(int tag) {
    // The chooser's own button is left out: closing first would clear m_chooserOpen, and the
    // toggle below would then open the chooser every time.
    if (tag != kChooserButton) ShowChooser(false);
    switch (tag) {
    case kChooserButton: ShowChooser(!m_chooserOpen); break;
    case kWorldButton: ShowChanel(eCHATMSG_TYPE::World); break;
    case kFactionButton: OnFactionChannel(); break;
    case kPrivateButton: ShowChanel(eCHATMSG_TYPE::Private); break;
    case kSend:
        // Off from the moment a box is being edited until the edit returns, as OnEditEvent sets
        // it.
        if (m_sendEnabled) OnClickSendButton();
        break;
    case kClose:
        SoundMgr::singleton()->playEffect("ui_error.mp3");
        CloseChatMsgView();
        break;
    case kPicker:
        // The boxes stay locked until ChatMsgFriendView::AfterClose frees them, and only if the
        // picker did open.
        if (OpenChatMsgFriendView()) SetEditBoxesTouchable(false);
        break;
    }
}

// Unlike the other two channel buttons, this one does not call ShowChanel. It sends a faction
// request and opens a TimeLostView with the key of the reply; m_channel is unchanged when it
// returns.
void ChatMsgView::OnFactionChannel() {
    if (Player::singleton()->GetRoleLevel() < kFactionLevelNeeded) {
        FloatMsgView::AddTips(FormatMSG(kFactionLevel, kFactionLevelNeeded));
        return;
    }
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_FACTION_W2C::kKey});
    PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::Chat);
}

// The checks run from the player's state to the text, and the first that fails shows its tip and
// ends the attempt. The typed message stays in its box unless it was sent.
void ChatMsgView::OnClickSendButton() {
    const Player& player = *Player::singleton();
    if (player.GetOtherState(eOTHERSTATE_TYPE::ChatRefused) == 1) return ShowTip(kChatRefused);
    if (player.GetRoleLevel() < kWorldLevelNeeded && m_channel == eCHATMSG_TYPE::World) {
        FloatMsgView::AddTips(FormatMSG(kWorldLevel, kWorldLevelNeeded));
        return;
    }
    if (m_sinceSend < kSendInterval) return ShowTip(kTooFast);
    // The wait restarts before the text is checked, so an attempt with an empty message uses it up
    // too. An attempt refused as too fast does not restart it.
    m_sinceSend = 0;
    m_receiverName.clear();
    RemoveMenu();
    std::string text = m_messageBox ? m_messageBox->getText() : std::string();
    KeyWordFilter::singleton()->Filter(text, '*');
    if (text.empty()) return ShowTip(kEmptyText);
    // The name box exists in the private channel alone, so its presence is what makes a receiver's
    // name required. The name is kept for CreateEditBox to put back when the boxes are rebuilt.
    if (m_nameBox) {
        if (m_nameBox->getText().empty()) return ShowTip(kNoReceiver);
        m_receiverName = m_nameBox->getText();
    }
    PackSend& send = *PackSend::singleton();
    if (IsPrivate(m_channel)) {
        // The id is 0 when the name was typed by hand, and then the name alone tells who is meant.
        send.SendChatMsg(m_channel, text, m_receiverId, m_receiverName, eCHATMSG_LINK_TYPE::None, 0);
    } else {
        send.SendChatMsg(m_channel, text, 0, {}, eCHATMSG_LINK_TYPE::None, 0);
    }
    if (m_messageBox) m_messageBox->setText({});
}

// Drops both boxes before making those of the current channel, so m_nameBox is null outside the
// private one. Callers rely on that and test it before use.
void ChatMsgView::CreateEditBox() {
    for (Ref<EditBox>* box : {&m_messageBox, &m_nameBox}) {
        if (*box) (*box)->removeFromParent();
        *box = nullptr;
    }
    // All three panels are hidden first, and make() shows again those that get a box.
    for (const Tag panel : {kWideBox, kMessageBox, kNameBox}) SetWidgetVisible(panel, false);
    const auto listener = guarded(this, [this](EditBox* box, EditEvent event) { OnEditEvent(box, event); });
    const auto make = [&](Tag panel, std::string placeholder, size_t longest) {
        SetWidgetVisible(panel, true);
        EditBox* box = StaticControl::CreateEditBox(Get(panel), {.placeholder = std::move(placeholder),
                                                                 .maxLength = longest,
                                                                 .listener = listener,
                                                                 .returnKey = ReturnKey::Done,
                                                                 .background = "n_9sprite_input1.png",
                                                                 .fontColor = kBoxText});
        box->setFontSize(kBoxFontSize);
        box->setTouchPriority(EditBox::kDefaultPriority);
        return box;
    };
    if (IsPrivate(m_channel)) {
        m_messageBox = make(kMessageBox, GetMSG(kEmptyText), kLongestText);
        m_nameBox = make(kNameBox, GetMSG(kNamePlaceholder), kLongestName);
        m_nameBox->setText(m_receiverName);
    } else {
        m_messageBox = make(kWideBox, GetMSG(kEmptyText), kLongestText);
    }
}

void ChatMsgView::OnEditEvent(EditBox* box, EditEvent event) {
    switch (event) {
    case EditEvent::Began:
        box->setPlaceholder({});
        m_sendEnabled = false;
        // Editing the name breaks its tie to the id that the menu or the picker had set; a stale
        // id would go out with another player's name.
        if (box == m_nameBox.get()) m_receiverId = 0;
        break;
    case EditEvent::Returned: m_sendEnabled = true; break;
    case EditEvent::Ended: box->setText(filterEmojiChar(box->getText())); break;
    case EditEvent::Changed: break;
    }
}

void ChatMsgView::SetEditBoxesTouchable(bool touchable) {
    for (EditBox* box : {m_messageBox.get(), m_nameBox.get()}) {
        if (box) box->setTouchEnabled(touchable);
    }
}

// The id and the name are set together, after any editing, so that the message carries a matching
// pair.
void ChatMsgView::SetReceiver(uint32_t roleId, const std::string& name) {
    m_receiverId = roleId;
    if (m_nameBox) m_nameBox->setText(name);
}
