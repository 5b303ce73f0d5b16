#pragma once

#include "View/Framework/GameUILayer.h"

class Friend;
struct tagFRIENDADDREQUESTION;

// The head, level, name and shown id that every friends row begins with.
void ShowFriendHead(GameUILayer& row, uint32_t headCode, uint32_t level, const std::string& name, uint32_t roleId);

// A friend: private chat, or remove.
class SocialCellView : public Screen<SocialCellView> {
public:
    SocialCellView() : Screen({.name = "SocialCellView"}) {}

    void InitView(unsigned int index);
    void OnEventChat();

private:
    void OnTap(int tag) override;
    void AskToRemove();

    unsigned int m_index = 0;
    uint32_t m_friendId = 0;
};

// A pending request: agree or refuse.
class FriendRequestCellView : public Screen<FriendRequestCellView> {
public:
    FriendRequestCellView() : Screen({.name = "FriendRequestCellView"}) {}

    void InitView(unsigned int index);

private:
    void OnTap(int tag) override;

    uint32_t m_requesterId = 0;
};

// A friend's stamina gifts: give today's, take theirs.
class FriendSendExeCellView : public Screen<FriendSendExeCellView> {
public:
    FriendSendExeCellView() : Screen({.name = "FriendSendExeCellView"}) {}

    void InitView(unsigned int index);
    void UpdateDate();
    uint32_t getFriendId() const { return m_friendId; }

private:
    void OnTap(int tag) override;

    uint32_t m_friendId = 0;
};
