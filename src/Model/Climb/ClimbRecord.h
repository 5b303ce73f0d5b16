#pragma once

#include <map>
#include <vector>

#include "Model/Climb/FileVersion.h"
#include "Model/Lookup.h"
#include "Model/Protocol/HeroRecords.h"

// What carries over between the battles of the ZorevEvadid climb.
class NWRcdFile_1_1 : public FileVersionBase {
public:
    static constexpr _FILEVERSION kVersion{1, 1};

    struct _HERO_RECORD {
        uint32_t heroId = 0;
        uint32_t life = 0;
        uint32_t anger = 0;
        bool dead = false;
    };
    struct _ENEMY_HERO_RECORD {
        uint32_t unitId = 0;
        uint8_t unitLevel = 0;
        bool dead = false;
        _tagSERVER_HERO_INFO hero;  // nwkHP and nwkAnger are what it has left
    };
    // The player whose team guards a stage.
    struct _STAGE_RECORD {
        std::string roleName;
        uint32_t roleId = 0;  // shown as the head picture
        uint8_t roleLevel = 0;
        std::vector<_ENEMY_HERO_RECORD> enemies;  // by position
        bool passed = false;
    };

    NWRcdFile_1_1() : FileVersionBase(kVersion) {}

    void Clear();
    bool GetFileVersion(_FILEVERSION& version, const std::string& path) const override;
    bool IsCompatibleWith(_FILEVERSION version) const override { return version == kVersion; }
    bool ConvertFrom(const _IFileVersion& other) override;
    bool ReadFromFile(const std::string& path) override;
    bool WriteToFile(const std::string& path) const override;

    std::vector<_HERO_RECORD> heroes;
    std::map<int, _STAGE_RECORD> stages;
    // Not stored: whether the stages have been checked against the role's progress since the record was loaded.
    bool consistencyChecked = false;
};

template <class File>
class NWRcdT : public File {
public:
    auto* GetStageRecord(int stage) { return FindByKey(this->stages, stage); }
    const auto* GetStageRecord(int stage) const { return FindByKey(this->stages, stage); }
    auto* GetHeroRecord(uint32_t heroId) {
        return FindFirst(this->heroes, [heroId](const auto& hero) { return hero.heroId == heroId; });
    }
};

class NWRcdFileSelector : public VersionSelectorBase {
public:
    std::unique_ptr<_IFileVersion> GetVersionInterface(_FILEVERSION version) const override;
};
