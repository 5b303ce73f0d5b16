/*
 * Owns the single manager and decides when its tables are read. Init loads a fixed list ahead of
 * use, and ReinitAfterLocalUpdate reloads what is already in memory, up to a fixed table. File
 * contents come through the engine's search paths by way of the reader handed to TableSet. The two
 * server-filled lists stand apart from the registered tables, so neither of these calls touches
 * them.
 */
#include "Data/ParserManager.h"

#include "Data/Tables/RecordType.h"
#include "Services/Files.h"

namespace {

using enum TableId;

constexpr TableId kPreloaded[] = {hero_equips,
                                  makelist,
                                  keyword,
                                  vip,
                                  recharge,
                                  vip_des,
                                  drop_group,
                                  fights,
                                  summonlist,
                                  shop_autorefresh,
                                  shop1_goods,
                                  shop2_goods,
                                  shop3_goods,
                                  shopjingji_goods,
                                  shoptiangong_goods,
                                  shopbangpai_goods,
                                  shopchoujiang_goods,
                                  arena_rule,
                                  sign_reward,
                                  arena_reward,
                                  search_reward,
                                  vip_giftbag,
                                  arena_npcdata,
                                  loading,
                                  friendcopy_rule,
                                  friendcopy_stages,
                                  husong_type,
                                  husong_rule,
                                  sdk,
                                  activity};

// Tables registered after this one take an update through the preload, or at the next start.
constexpr TableId kLastUpdatedInPlace = newbie_battle;

std::unique_ptr<ParserManager> g_instance;

std::optional<std::string> ReadFromSearchPaths(const std::string& fileName) {
    return engine::Files::instance().read(fileName);
}

}  // namespace

ParserManager* ParserManager::singleton() {
    // The constructor is private, which rules out make_unique. After cleanupSingleton the next
    // call builds a new manager, and pointers to the old one are dead.
    if (!g_instance) g_instance.reset(new ParserManager);
    return g_instance.get();
}

void ParserManager::cleanupSingleton() {
    g_instance.reset();
}

ParserManager::ParserManager()
    : TableSet(ReadFromSearchPaths), m_servers(RecordTypeOf<_tagRES_SERVER_LIST>(), nullptr),
      m_sevenDayPrizes(RecordTypeOf<_tagRES_KAIFU_7DAYPRIZE2_CLIENT>(), nullptr) {}

bool ParserManager::Init() {
    for (const TableId table : kPreloaded) Load(table);
    return true;
}

bool ParserManager::ReinitAfterLocalUpdate() {
    // The comparison goes by the order of the TableId values, so moving an entry across
    // newbie_battle changes whether it is reloaded here. A table not yet loaded has no records to
    // renew and is skipped.
    for (const TableInfo& table : AllTables())
        if (table.id <= kLastUpdatedInPlace && IsLoaded(table.id)) Load(table.id);
    return true;
}

void ParserManager::Release() {
    for (const TableInfo& table : AllTables()) At(table.id).Release();
    // AllTables does not cover the two lists, so they are emptied by name.
    m_servers.Release();
    m_sevenDayPrizes.Release();
}

const char* ParserManager::Get_RES_UISoundEffect_Data(std::string_view layout, UISOUNDEFFECT_DATA slot) const {
    // The slot indexes the row's array below, so it must be in range first.
    if (slot < 0 || slot >= kUiSoundSlotCount) return nullptr;
    const auto& table = ui_soundeffect();
    // Counts on ids that run from 1 without gaps: with rows 1, 2 and 5 the search stops at 3 and
    // does not reach row 5.
    for (uint32_t id = 1; id <= table.Size(); ++id) {
        const auto* row = table.FindData(id);
        // The first row of the layout decides, even when its slot is empty. The pointer returned
        // leads into that row and lasts no longer than its text.
        if (row && row->slots[kUiSoundLayout] == layout)
            return row->slots[slot].empty() ? nullptr : row->slots[slot].c_str();
    }
    return nullptr;
}
