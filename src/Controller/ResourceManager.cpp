/*
 * Turns ids into picture names and texts, replacing a missing picture by a fixed one and a missing
 * item name by the id's digits.
 */
#include "Controller/ResourceManager.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Services/Files.h"

namespace {

// The fallback is returned without a check, so those pictures must be part of the content.
std::string PictureOr(const std::string& name, const char* fallback) {
    return engine::Files::instance().exists(name) ? name : fallback;
}

}  // namespace

ResourceManager* ResourceManager::singleton() {
    static ResourceManager manager;
    return &manager;
}

std::string ResourceManager::GetHeroPic(uint32_t heroId) const {
    return PictureOr(StringWithFormat("card_%lu.png", heroId), "card_101000.png");
}

void ResourceManager::GetSkillDesc(uint32_t skillId, std::string& icon, std::string& description) const {
    icon = PictureOr(StringWithFormat("skill_%d.png", skillId), "skill_20100001.png");
    // The icon and the text are looked up separately, so a skill without a row can still have its
    // own icon, with an empty description.
    const auto* skill = ParserManager::singleton()->Get_RES_HERO_SKILL_Data(skillId);
    description = skill ? skill->description.c_str() : "";
}

std::string ResourceManager::GetItemName(uint32_t itemId) const {
    const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
    return item ? item->name.c_str() : std::to_string(itemId);
}
