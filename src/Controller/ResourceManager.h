#pragma once

#include <cstdint>
#include <string>

// Picture names and texts by id, with stand-ins for what the installed content lacks.
class ResourceManager {
public:
    static ResourceManager* singleton();

    std::string GetHeroPic(uint32_t heroId) const;
    void GetSkillDesc(uint32_t skillId, std::string& icon, std::string& description) const;
    std::string GetItemName(uint32_t itemId) const;
};
