#pragma once

#include <cstdint>
#include <string>

// The faction's refusal codes, as the world and game servers send them.
namespace RC {
enum class eFACTION_RESULT : uint32_t {
    Success = 0,
    NoPost = 7,
    AlreadyMember = 8,
    NoAssistantPost = 9,
    Full = 12,
    Applied = 16,
    NoDonationLeft = 17,
    NotInAFaction = 19,
    SkillAtTop = 24,
    ContributionShort = 25,
    NoCasting = 26,
    CoolingDown = 27,
    LevelTooLow = 29,
    NoneFound = 30,
    NoDinner = 33,
    NotLearned = 34,
    NameTaken = 5,
};
}  // namespace RC

// The text that a refusal code gives.
std::string FactionErrorText(uint32_t code);
