// Save files: the input, enciphered, takes the place of every file that the game saves, and then each is read back.
// A damaged file must give defaults and leave the game able to save again.

#include "Controller/GameController.h"
#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Core/Object.h"
#include "Data/Tables/FileTool.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Mail/SystemMsgManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Team/Team.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Services/Files.h"
#include "tests/support/Paths.h"

namespace {

// SaveEverything and LoadEverything both walk this array, so a team type added here is written and
// read back alike.
constexpr TEAM_TYPE kLineUps[] = {TEAM_TYPE::Attack, TEAM_TYPE::Defence, TEAM_TYPE::FriendCopy, TEAM_TYPE::TowerMagic,
                                  TEAM_TYPE::ZorevEvadid};

// Runs once before the file list is taken, and again after each load. A save left out here adds no
// file of its own to that list, so its loader would not get the input.
void SaveEverything() {
    GameController& game = *GameController::singleton();
    game.OnSaveAccountandPSD("fuzzer", "secret", false, true, "Tester");
    game.OnSaveServer(3);
    game.OnSaveRoleBaseConfig(1, 1, "Tester", 61);
    game.OnSaveRoleData(1, 100, 10);
    Player& player = *Player::singleton();
    for (TEAM_TYPE type : kLineUps) Team::singleton()->SaveTeamData(type);
    player.SaveZorevEvadidRecord();
    FactionManager::singleton()->SaveInviterIDData();
    PayOrderReminder::singleton()->SaveToFile();
}

void LoadEverything() {
    GameController& game = *GameController::singleton();
    (void)game.OnLoadAccontandPSD();
    (void)game.OnLoadServer();
    // Only somewhere for the loaders to put their results: the values are dropped, since the run
    // checks that reading and saving again work, not what was read.
    uint32_t level = 0, head = 0, heads = 0, coins = 0, diamonds = 0;
    std::string name;
    game.OnLoadRoleBaseConfig(level, head, name, heads);
    game.OnLoadRoleData(level, coins, diamonds);
    for (TEAM_TYPE type : kLineUps) Team::singleton()->LoadTeamData(type);
    Player& player = *Player::singleton();
    player.LoadZorevEvadidRecord();
    player.GetSystemMsgManager()->LoadSystemMsg();
    FactionManager::singleton()->LoadInviterIDData();
    PayOrderReminder::singleton()->LoadFromFile();
}

// Holds the temporary folder together with the list of its files, so the folder lasts as long as
// the paths are used.
struct Saves {
    testing_support::TempDirectory folder;
    std::vector<std::filesystem::path> files;

    Saves() {
        engine::setLogThreshold(engine::LogLevel::Error);
        Files::instance().setContentDirectory(testing_support::contentDirectory());
        Files::instance().setWritableDirectory(folder.path());
        Player& player = *Player::singleton();
        player.SerializeCharacterPart({77, "Tester"});
        _tagCLIENT_PLAYER_INFO_PACKET role;
        role.level = 1;
        player.SerializeInfo(role);
        SaveEverything();
        // Listed once, after a full save, so the list is the set of names that the game itself has
        // just written.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files.push_back(entry.path());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Saves saves;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Works in place on a copy, because the fuzzer's buffer is const. The loaders then decipher
    // the file back to the raw input.
    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    // Done for each input, as the save that ended the previous one wrote good files again.
    for (const std::filesystem::path& file : saves.files) engine::replaceFile(file, bytes);
    LoadEverything();
    SaveEverything();  // what was read must save again
    engine::drainPool();
    return 0;
}
