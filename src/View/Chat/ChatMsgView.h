#pragma once

#include "Model/Chat/ChatMsgManager.h"
#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"
#include "Widgets/TableView.h"

// One line of the chat: the sender's head, name and channel, and what was said. A replay link is red and plays the
// replay when touched.
class ChatMsgCellView : public Screen<ChatMsgCellView> {
public:
    ChatMsgCellView() : Screen({.name = "ChatMsgCellView"}) {}

    static ChatMsgCellView* AddChatMsgCellView(const ChatMsg& line);
    void InitView(const ChatMsg& line);
    // The text's box, in world coordinates.
    Rect GetTextBox() const;

    void close() override {}

private:
    void OnTap(int tag) override;

    uint32_t m_replayId = 0;
};

// The table's cell. It is handed out empty and filled later, a row a frame.
class ChatMsgCell : public TableCell {
public:
    static constexpr int kRowTag = -9151853;

    void InitView(const ChatMsg& line);
    ChatMsgCellView* GetRow() const { return getChildByTag<ChatMsgCellView>(kRowTag); }
};

// The chat window over the town: the world, faction and private channels, a line to write, and a menu on another
// player's line. The lines are the chat model's; this window only shows them.
class ChatMsgView : public Screen<ChatMsgView>, private TableSource, private TableDelegate {
public:
    static constexpr float kSendInterval = 2;

    ChatMsgView()
        : Screen({.name = "ChatMsgView", .openStyle = UIStyle::BounceRight, .unique = true, .z = kZTitle * 2}) {}

    static void AfterClose();

    void InitView();
    void ShowChanel(eCHATMSG_TYPE channel);
    // Shows the lines again: from the top while they do not fill the view, else the newest at the bottom.
    void Refresh();

    eCHATMSG_TYPE GetChannel() const { return m_channel; }
    uint32_t getRoleId() const { return m_receiverId; }
    void setRoleId(uint32_t roleId) { m_receiverId = roleId; }
    const std::string& getRoleName() const { return m_receiverName; }
    void setRoleName(std::string name) { m_receiverName = std::move(name); }
    EditBox* getChatMsgEditBox() const { return m_messageBox.get(); }
    EditBox* getNameEditBox() const { return m_nameBox.get(); }
    TableView* GetTable() const { return m_table.get(); }
    // The index of the next row to fill.
    size_t GetFillCursor() const { return m_fillCursor; }
    bool IsMenuOpen() const { return m_menu != nullptr; }
    // Lets the two boxes take the keyboard or not, while the friend picker is open.
    void SetEditBoxesTouchable(bool touchable);
    // A friend picked for a private line.
    void SetReceiver(uint32_t roleId, const std::string& name);

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;

    const std::vector<ChatMsg>& ShownLines() const;
    void MakeTable(Size size, Vec2 position);
    void ShowChooser(bool shown);
    void OnClickSendButton();
    void OnFactionChannel();
    void CreateEditBox();
    void OnEditEvent(EditBox* box, EditEvent event);
    void OpenMenu(const ChatMsg& line, const TableCell& cell);
    void ClickMenu(int entry);
    void RemoveMenu();

    int cellCount(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    TableCell* cellAt(TableView& table, int index) override;
    void onCellTapped(TableView& table, TableCell& cell) override;
    void onTableScrolled(TableView& table) override;

    eCHATMSG_TYPE m_channel = eCHATMSG_TYPE::World;
    float m_sinceSend = kSendInterval;
    uint32_t m_receiverId = 0;
    std::string m_receiverName;
    bool m_sendEnabled = true;
    bool m_chooserOpen = false;
    size_t m_fillCursor = 0;
    bool m_refill = false;
    Weak<Node> m_menu;
    // The sender of the line that the menu was opened on, copied: the line itself may be gone by the time an entry
    // is chosen.
    uint32_t m_menuSenderId = 0;
    std::string m_menuSenderName;
    Ref<EditBox> m_messageBox;
    Ref<EditBox> m_nameBox;
    Ref<TableView> m_table;
};
