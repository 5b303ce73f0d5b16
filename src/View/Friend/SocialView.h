#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

struct OfferedPlayer;
namespace engine {
class EditBox;
}

enum class SocialView_TabType { List = 0, Adding = 1, Gifts = 2 };

inline constexpr int kZFriends = 400;
inline constexpr int kZFriendPicker = 401;

class FriendSendExeCellView;

// The list of the tab that is open: friends, pending requests or stamina gifts. Made anew on every tab switch.
class SocialTableView : public Node {
public:
    void InitView(Widget& area, SocialView_TabType tab);
    // Reloads the rows from the friend manager.
    void Reload();
    // The gift row that shows this friend, when it is in view.
    FriendSendExeCellView* FindGiftRow(uint32_t friendId) const;
    int numberOfCellsInTableView() const;

private:
    SocialView_TabType m_tab = SocialView_TabType::List;
    Weak<RowListBase> m_list;
};

// Friends: the list with private chat and removal, requests with the name search and a random player, and the
// stamina gifts. A pop-up over the town; the town's friends button stays hidden while it is open.
class SocialView : public Screen<SocialView> {
public:
    SocialView()
        : Screen({.name = "SocialView",
                  .type = eUITYPE::Social,
                  .openStyle = UIStyle::BounceRight,
                  .guideLimit = true,
                  .unique = true,
                  .z = kZFriends}) {}

    static void AfterClose();

    void InitView(SocialView_TabType tab) { SelectTabeView(tab); }
    void SelectTabeView(SocialView_TabType tab);
    SocialView_TabType getViewType() const { return m_tab; }
    void UpdateFriendNum();
    // After a removal by either side: the list is read again and the pick forgotten.
    void DelFriend();
    int getFriendIndex2Del() const { return m_friendIndex2Del; }
    void setFriendIndex2Del(int index) { m_friendIndex2Del = index; }
    // The gift row of that friend, if it is still shown.
    void RefreshGiftRow(uint32_t friendId);
    // The card of a found or random player.
    void OfferPlayer(const OfferedPlayer& player);
    bool JudgeNameIsCorrect(std::string_view name) const;
    void SendRequestAddFriend(const std::string& name);

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void CreateEditBox();
    void OnEvent_AddFriend();
    void OnEvent_RandFriend();
    void OnEvent_SendAllExe();
    void OnEvent_GetAllExe();
    void OnEvent_RequestDownloadAddRequestionList();
    uint32_t FriendLimit() const;

    SocialView_TabType m_tab = SocialView_TabType::List;
    Ref<SocialTableView> m_table;
    Weak<engine::EditBox> m_nameBox;
    int m_friendIndex2Del = -1;
    float m_randomTimer = 2.0F;
};

// Opens the friends on a tab, and hides the town's friends button meanwhile.
SocialView* OpenSocialView(SocialView_TabType tab = SocialView_TabType::List);
void CloseSocialView();
