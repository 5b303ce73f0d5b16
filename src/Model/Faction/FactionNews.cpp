/*
 * Tells from the player's counters whether the faction tree or the dinner has something to do.
 */
#include "Model/Faction/FactionNews.h"

#include "Data/ParserManager.h"
#include "Model/Player/Player.h"

bool IsTreeCanCasting() {
    const Player& player = *Player::singleton();
    const auto* tree = ParserManager::singleton()->Get_RES_FACTION_TREE_DataByIndex(0);
    // Without the tree's row there is no daily limit to compare with, so the answer is false.
    return tree && player.GetDailyState(eDAILYSTATE_TYPE::FactionTreeCastings) < tree->castingsPerDay &&
           player.GetWORDVAL(eUSERWORDVAL_TYPE::FactionTreeCooldown) == 0;
}

bool IsDinnerCanJoin() {
    return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionDinnerCountdown) != 0;
}
