/*
 * Decides whether the player may enter a building of the town, what tip to give if not, and which
 * skeleton animation to play. The answers come from one constant table, looked up by tag and set
 * against the live level and VIP type of the Player singleton. Refusal() builds on IsOpen() and
 * VipAllows(), while Movement() goes by level alone and, for the exploration building, by
 * FactionManager too. Nothing is cached, so a caller has to ask again after the player changes.
 */
#include "View/Home/TownBuildings.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"

namespace {
// This is both the faction building's level and the level from which Movement() shows the
// exploration states, so a change moves both.
constexpr uint32_t kFactionLevel = 17;
constexpr uint32_t kExploreLevel = 45;

// clang-format off
constexpr TownBuilding kBuildings[] = {
    {kBuildingBattle,     53,    "uieffect_main_xixingzhilu",     {97, 99}},
    {kBuildingMail,       55,    "uieffect_main_youxiang",        {56, 60}},
    {kBuildingPray,       58,    "uieffect_main_qifu",            {75, 80}},
    {kBuildingClimb,      61,    "uieffect_main_danaotiangong",   {64, 114}, {kConstZorevEvadidLevel}},
    {kBuildingTower,      57,    "uieffect_main_shilianta",       {65, 79},  {kConstTowerLevel}},
    {kBuildingShop1,      59,    "uieffect_main_tudigong",        {79, 93},  {kConstShop1Level}},
    {kBuildingPeach,      60,    "uieffect_main_xianguoyuan",     {77, 69},  {kConstPeachLevel}},
    {kBuildingRankings,   13698, "uieffect_main_paihangbang",     {80, 134}, {kConstRankingLevel}},
    {kBuildingEscort,     13900, "uieffect_main_laoheshang",      {68, 70},  {kConstEscortLevel}},
    {kBuildingExplore,    13873, "uieffect_main_huanshixianjing", {53, 93},  {.fixed = kExploreLevel}},
    {kBuildingArena,      54,    "uieffect_main_douxiantai",      {103, 98}, {kConstArenaLevel},       {},               2},
    {kBuildingFaction,    13843, "uieffect_main_menpai",          {76, 76},  {.fixed = kFactionLevel}, {},               3},
    {kBuildingFete,       56,    "uieffect_main_jilian",          {69, 119}, {kConstFeteLevel},        {},               4},
    {kBuildingShop3,      52,    "uieffect_main_longgong",        {61, 111}, {kConstShop3Level},       {kConstShop3Vip}, 5},
    {kBuildingShop2,      51,    "uieffect_main_guanyintongzi",   {74, 104}, {kConstShop2Level},       {kConstShop2Vip}, 6},
    {kBuildingFriendCopy, 13830, "uieffect_main_wanyaozhen",      {109, 81}, {kConstFriendCopyLevel},  {},               7},
};
// clang-format on

constexpr const char* kLocked = "Animation1";
constexpr const char* kOpen = "Animation2";
// By FactionManager::SetExploreEffect.
constexpr const char* kExploreMovements[] = {kOpen, "jinse", "lanse", "hongse"};
}  // namespace

uint32_t TownBuilding::Level::Value() const {
    // A default Level has no constant and a fixed value of 0, so table rows without a level or VIP
    // entry set no bar.
    return constant ? GetConstValue(*constant) : fixed;
}

std::span<const TownBuilding> TownBuilding::All() {
    return kBuildings;
}

const TownBuilding* TownBuilding::Find(int tag) {
    // Only the tag column is compared: 131 finds the battle row, while that row's light tag, 53,
    // gives null.
    const auto* found = std::ranges::find(kBuildings, tag, &TownBuilding::tag);
    return found == std::end(kBuildings) ? nullptr : found;
}

// A secret shop is open below its VIP level too, for the hour that a lucky battle gave.
bool TownBuilding::VipAllows() const {
    const Player& player = *Player::singleton();
    // This stays empty for the other buildings, so a running countdown can stand in for VIP only
    // at the two secret shops.
    std::optional<eUSERWORDVAL_TYPE> secretHour;
    if (tag == kBuildingShop2) secretHour = eUSERWORDVAL_TYPE::Shop2Countdown;
    if (tag == kBuildingShop3) secretHour = eUSERWORDVAL_TYPE::Shop3Countdown;
    return player.GetRoleVipType() >= vip.Value() || (secretHour && player.GetWORDVAL(*secretHour) > 0);
}

bool TownBuilding::IsOpen() const {
    return VipAllows() && Player::singleton()->GetRoleLevel() >= level.Value();
}

std::optional<std::string> TownBuilding::Refusal() const {
    if (IsOpen()) return std::nullopt;
    // VIP is named first when both conditions fail; the level tip appears only once VIP is
    // settled.
    return VipAllows() ? FormatMSG(Msg::kNeedsLevel, level.Value()) : FormatMSG(Msg::kNeedsVip, vip.Value());
}

const char* TownBuilding::Movement() const {
    return Movement(Player::singleton()->GetRoleLevel());
}

const char* TownBuilding::Movement(uint32_t roleLevel) const {
    if (tag != kBuildingExplore) return roleLevel >= level.Value() ? kOpen : kLocked;
    const uint32_t explorations = FactionManager::singleton()->SetExploreEffect();
    // The bound check keeps an unexpected state from reading past the four names: at role level
    // 20, state 2 gives "lanse" and state 4 falls back to kLocked.
    return roleLevel >= kFactionLevel && explorations < std::size(kExploreMovements) ? kExploreMovements[explorations]
                                                                                     : kLocked;
}
