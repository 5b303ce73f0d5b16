// The widgets of HeroDetailedView.json, for the files of that screen.
#pragma once

namespace HeroDetailedTags {
enum Tag {
    kBody = 10,
    kSideHost = 11,
    // Slot tags are consecutive and are reached by adding the slot's index: slot 2 is 1012, its
    // plus 1042 and its glow 2663695. The advance button at 1016 leaves room for six slots here.
    kFirstSlot = 1010,
    kAdvanceButton = 1016,
    kStarButton = 1017,
    kPictureTab = 1018,
    kDescriptionTab = 1019,
    kSkillsTab = 1020,
    kSoulSourcesButton = 1021,
    kCloseButton = 1022,
    kCareer = 1023,
    kLevel = 1030,
    kFightPower = 1031,
    kExp = 1032,
    kStage = 1033,
    kDescriptionOpen = 1036,
    kSkillsOpen = 1037,
    kBackArea = 1038,
    kFirstSlotPlus = 1040,
    kSoulBar = 102610,
    kName = 103416,
    kAdvanceStep = 103417,
    kSoulText = 1026101,
    kPreviousButton = 1026154,
    kNextButton = 1026155,
    kBondsOpen = 1026248,
    kBondsTab = 1026252,
    kEquipListTab = 1026304,
    kEquipListOpen = 1026305,
    kElementButton = 1026317,
    kFirstSlotGlow = 2663693,
    kSkillRedPoint = 2663701,
};
}  // namespace HeroDetailedTags
