/*
 * Keeps the account, the chosen server, the player's configuration and the role's figures in four
 * small JSON files. Each saver gathers its members and has a SaveFile wrap them under the file's
 * key; each loader gets that object back and picks members by name. The member names are therefore
 * a contract between a saver and its loader. The sound switches are the exception: their values
 * are written here but loaded from the settings store.
 */
#include "Common/Engine.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/JsonObject.h"
#include "Services/Files.h"
#include "Services/Settings.h"

namespace {

// A file that holds one object under one key.
struct SaveFile {
    // A failed write is logged and not reported to the caller, so savers cannot tell that the data
    // was lost.
    void Write(JsonObject& members) const {
        JsonObject document;
        document.addDictObject(key, members);
        if (!document.saveToFile(Path())) logWarning("Cannot write %s", name);
    }

    // The result of loading is not examined. Loaders notice a missing file by its absent members,
    // the same way as an incomplete one.
    Value Read() const {
        JsonObject document;
        document.loadFromFile(Path());
        return document.values()[key];
    }

    // Built at each use, so the constants below need only the bare names and can be constexpr.
    std::string Path() const { return Files::instance().writableDirectory() + name; }

    const char* name;
    const char* key;
};

// These names and keys are the format on disk. Changing one makes data that players have already
// saved unfindable.
constexpr SaveFile kAccountFile{"Account.dat", "AccountInfo"};
constexpr SaveFile kServerFile{"Server.dat", "ServerInfo"};
constexpr SaveFile kPlayerConfigFile{"PlayerConfig.dat", "PlayerInfo"};
constexpr SaveFile kRoleDataFile{"RoleData.dat", "RoleDataInfo"};

constexpr uint32_t kDefaultHeadNumber = 61;

bool Has(const Value& members, std::string_view name) {
    return members.dictionary().contains(name);
}

// The number must hold a sensible default beforehand. If it is 1 and the member is absent it stays
// 1, while a saved 0 replaces it.
void ReadNumber(const Value& members, std::string_view name, uint32_t& number) {
    if (Has(members, name)) number = members[name].toUnsigned();
}

}  // namespace

void GameController::OnSaveAccountandPSD(const std::string& account, const std::string& password, bool tourist,
                                         bool saveFlag, const std::string& roleName) {
    JsonObject members;
    members.addDictBoolean("SaveFlag", saveFlag);
    // The save flag wins: with both flags set, Tourist is written as false.
    members.addDictBoolean("Tourist", tourist && !saveFlag);
    members.addDictString("Account", account);
    members.addDictString("PSD", password);
    members.addDictString("RoleName", roleName);
    kAccountFile.Write(members);
}

SavedAccount GameController::OnLoadAccontandPSD() const {
    const Value members = kAccountFile.Read();
    SavedAccount saved;
    // Account and password count only as a pair. If either member is absent, both stay empty.
    if (Has(members, "Account") && Has(members, "PSD")) {
        saved.account = members["Account"].text();
        saved.password = members["PSD"].text();
    }
    saved.tourist = members["Tourist"].toBool();
    saved.saveFlag = members["SaveFlag"].toBool();
    saved.roleName = members["RoleName"].text();
    return saved;
}

void GameController::OnSaveServer(uint32_t serial) {
    JsonObject members;
    members.addDictInterger("ServerIndex", serial);
    kServerFile.Write(members);
}

uint32_t GameController::OnLoadServer() const {
    return kServerFile.Read()["ServerIndex"].toUnsigned();
}

void GameController::OnSaveRoleBaseConfig(uint32_t level, uint32_t headFlag, const std::string& teamName,
                                          uint32_t headNumber) {
    JsonObject members;
    members.addDictInterger("Level", level);
    members.addDictString("TeamName", teamName);
    members.addDictInterger("HeadFlag", headFlag);
    members.addDictInterger("HeadNumber", headNumber);
    // The sound switches are taken from SoundMgr at this moment, so each save of the configuration
    // records them too, even when only the team name changed.
    members.addDictBoolean("BGMusic", SoundMgr::singleton()->getIsPlayBgSound());
    members.addDictBoolean("SoundEffect", SoundMgr::singleton()->getIsPlayEffect());
    kPlayerConfigFile.Write(members);
}

// Writes the file at once, with head number 61 in place of one from the caller.
void GameController::DefaultRoleBaseConfig(uint32_t level, uint32_t headFlag, const std::string& teamName) {
    OnSaveRoleBaseConfig(level, headFlag, teamName, kDefaultHeadNumber);
}

void GameController::OnLoadRoleBaseConfig(uint32_t& level, uint32_t& headFlag, std::string& teamName,
                                          uint32_t& headNumber) {
    const Value members = kPlayerConfigFile.Read();
    ReadNumber(members, "Level", level);
    ReadNumber(members, "HeadFlag", headFlag);
    ReadNumber(members, "HeadNumber", headNumber);
    if (Has(members, "TeamName")) teamName = members["TeamName"].text();

    // Only the presence of these two members counts: the settings store has the switches.
    SoundMgr* sound = SoundMgr::singleton();
    if (Has(members, "BGMusic")) {
        // The key stores "off", hence the negation: true in the settings switches music off here
        // and stops it. Switching it on does not start a track.
        sound->setIsPlayBgSound(!Settings::instance().getBool(SoundMgr::kMusicOffKey));
        if (!sound->getIsPlayBgSound()) sound->stopBGMusic();
    }
    // Without this member the effects switch keeps its current state, whatever the settings say.
    if (Has(members, "SoundEffect")) {
        sound->setIsPlayEffect(!Settings::instance().getBool(SoundMgr::kEffectsOffKey));
        if (!sound->getIsPlayEffect()) sound->stopAllEffect();
    }
}

// A name changed here but not in OnLoadRoleData would go unnoticed, as the loader would just leave
// that output alone.
void GameController::OnSaveRoleData(uint32_t heroLevel, uint32_t coins, uint32_t diamonds) {
    JsonObject members;
    members.addDictInterger("HeroLevel", heroLevel);
    members.addDictInterger("CoinNum", coins);
    members.addDictInterger("DiamondNum", diamonds);
    kRoleDataFile.Write(members);
}

void GameController::OnLoadRoleData(uint32_t& heroLevel, uint32_t& coins, uint32_t& diamonds) const {
    const Value members = kRoleDataFile.Read();
    ReadNumber(members, "HeroLevel", heroLevel);
    ReadNumber(members, "CoinNum", coins);
    ReadNumber(members, "DiamondNum", diamonds);
}
