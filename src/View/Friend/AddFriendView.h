#pragma once

#include "View/Framework/GameUILayer.h"

struct OfferedPlayer;

// The card of a player found by name or offered at random; OK asks them to be friends.
class AddFriendView : public Screen<AddFriendView> {
public:
    AddFriendView() : Screen({.name = "AddFriendView", .type = eUITYPE::AddFriend, .unique = true, .z = 10}) {}

    void InitView(const OfferedPlayer& player);

private:
    void OnTap(int tag) override;

    std::string m_name;
};
