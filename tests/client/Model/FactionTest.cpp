/*
 * Drives the faction manager through its members, dinner guests, explorations and invitations. The
 * manager is a singleton that holds all of this state, and the helper adds an exploration to it
 * and returns the pointer, so a test can go on changing the same object. Later calls depend on
 * earlier ones, as when guests are listed only after CopyToMap. The last test also covers the file
 * that remembers who was invited.
 */
#include "Model/Faction/FactionManager.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;

class FactionTest : public ModelTest {
protected:
    static FactionManager& faction() { return *FactionManager::singleton(); }

    static FactionExploreInfo* AddExploration(uint32_t creatorId, uint8_t level) {
        auto* exploration = make<FactionExploreInfo>();
        exploration->SerializeBaseInfo(creatorId, level, "Creator");
        faction().AddBaseExploreInfo(exploration);
        return exploration;
    }
};

TEST_F(FactionTest, TheMemberCountFollowsOthersComingAndGoing) {
    const auto add = [](uint32_t roleId, bool counted) {
        _tagCLIENT_FACTION_MEMBER_PART_PACKET packet;
        packet.roleId = roleId;
        faction().AddMember(make<FactionMember>(packet), counted);
        return faction().GetCurrentMemberNum();
    };
    EXPECT_EQ(add(kRoleId, false), 1u);
    // With the flag set the count stays as it is, and adding the same role again does not raise it
    // either, so each step still reports 1.
    EXPECT_EQ(add(5, true), 1u);
    EXPECT_EQ(add(5, false), 1u);
    EXPECT_EQ(add(6, true), 1u);
    faction().DeleteMember(kRoleId);
    // The player's own entry leaves without lowering the count. The two others then leave a count
    // of 1, which has to stop at 0 instead of wrapping round.
    EXPECT_EQ(faction().GetCurrentMemberNum(), 1u);
    faction().DeleteMember(5);
    faction().DeleteMember(6);
    EXPECT_EQ(faction().GetCurrentMemberNum(), 0u);
}

TEST_F(FactionTest, DinersOfOneSecondAreAllListedUntilTheyLeave) {
    for (const auto& [roleId, time] : {std::pair(1u, 100u), {2u, 100u}, {3u, 100u}, {4u, 50u}}) {
        _tagCLIENT_FACTION_DINNERMEMBER_PACKET packet;
        packet.roleId = roleId;
        packet.enterTime = time;
        faction().AddDinnerMember(FactionDinnerMember(packet));
    }
    const auto listed = [] {
        std::vector<uint32_t> ids;
        while (const auto* diner = faction().FindCopyDinnerMemberByIndex(ids.size())) ids.push_back(diner->GetRoleID());
        return ids;
    };
    // The list is a copy ordered by the time of entry, so guest 4, who came at 50, is first. The
    // three who came at 100 must not replace one another under the same time.
    faction().CopyToMap();
    EXPECT_THAT(listed(), ElementsAre(4, 1, 2, 3));
    // A departure also reaches the copy at once, without another CopyToMap.
    faction().DeleteDinnerMember(1);
    EXPECT_THAT(listed(), ElementsAre(4, 2, 3));
    faction().ReleaseDinnerMemberMap();
    EXPECT_FALSE(faction().FindCopyDinnerMemberByKey(50));
}

TEST_F(FactionTest, ExplorationsSortAndLightTheHomeButton) {
    faction().SetSelfExploreInfo();
    // Deleting the player's own exploration leaves a placeholder, which does not count towards the
    // effect but still appears in the list, hence 2 against 3 below.
    faction().DelectExploreInfo(kRoleId);
    EXPECT_EQ(faction().SetExploreEffect(), 0u);
    AddExploration(8, 60);
    AddExploration(9, 30);
    EXPECT_EQ(faction().SetExploreEffect(), 2u);

    ASSERT_EQ(faction().GetExploreInfoNum(), 3u);
    // Creator 9 with level 30 precedes creator 8 with level 60, and the player's own entry is
    // last.
    EXPECT_EQ(faction().FindExploreByCreateIndex(0)->GetCreateID(), 9u);
    EXPECT_EQ(faction().FindExploreByCreateIndex(2)->GetCreateID(), kRoleId);
    faction().FindExploreByCreateID(kRoleId)->SetPlaceholder(false);
    EXPECT_EQ(faction().SetExploreEffect(), 3u);
}

TEST_F(FactionTest, HousesAndInvitesChangeOneAtATime) {
    FactionExploreInfo* exploration = AddExploration(8, 60);
    exploration->SetInviteID(21);
    exploration->SetInviteID(22);
    EXPECT_THAT(exploration->GetExploreInfo().inviteIds, ElementsAre(21, 22, 0, 0, 0));

    // Of the four numbers only 0 and 1 change a house; SIZE_MAX and 3 are out of range and
    // ignored. House 2 stays uncleared, so the exploration is not finished.
    for (const size_t house : {SIZE_MAX, size_t{3}, size_t{0}, size_t{1}})
        exploration->ChangeChallengeFlag(house, 21, ExplorePrizeState::Ready);
    exploration->SetHousePrizeReceive(SIZE_MAX);
    EXPECT_FALSE(exploration->JudgeClearanceAllHouse());
    EXPECT_EQ(exploration->GetHouseStateByHouseNo(1, 8), ExploreHouseState::Cleared);
    EXPECT_EQ(exploration->GetHouseStateByHouseNo(1), ExplorePrizeDisplay::Ready);
    // The challenge concerns the player alone: role 8 still sees house 2 as open.
    exploration->SetChallengeFlag();
    EXPECT_EQ(exploration->GetHouseStateByHouseNo(2, 8), ExploreHouseState::Open);
    EXPECT_EQ(exploration->GetHouseStateByHouseNo(2, kRoleId), ExploreHouseState::UnderOwnChallenge);
}

TEST_F(FactionTest, TheInviterFileRoundTripsAndADamagedOneReadsAsEmpty) {
    EXPECT_EQ(faction().CanInviteOthersNum(), 5u);
    // Six roles are invited but there is room for five, so the last is not kept and its button
    // stays usable. The ids exceed the signed 32-bit range and must survive the file.
    for (uint32_t i = 0; i < 6; ++i) faction().ModifyInviterArray(4'000'000'000 + i);
    faction().SaveInviterIDData();
    // Release forgets the invitations in memory, so the zero that follows can only come from the
    // saved file.
    faction().Release();
    EXPECT_EQ(faction().CanInviteOthersNum(), 0u);
    EXPECT_FALSE(faction().SetInviterBtnState(4'000'000'004));
    EXPECT_TRUE(faction().SetInviterBtnState(4'000'000'005));

    CutInHalf("0_0_77_inviterID.dat");
    // All five are free again without another Release, so the count follows the file's present
    // state.
    EXPECT_EQ(faction().CanInviteOthersNum(), 5u);
}

}  // namespace
