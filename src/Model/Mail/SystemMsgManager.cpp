/*
 * Keeps the role's system messages in memory, highest id first, and mirrors them in a JSON file
 * for that role. Adding, deleting, counting and saving load the file first if that has not
 * happened yet; GetMsg and the lookups by index do not, and see just what is in memory. Adding and
 * deleting write the whole list back at once.
 */
#include "Model/Mail/SystemMsgManager.h"

#include "Data/JsonObject.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Platform/PlatformHelpers.h"

namespace {

// Applied to text read from the file, not to text that arrives in a packet.
constexpr size_t kLongestStoredText = 259;

uint32_t RoleId() {
    return Player::singleton()->GetRoleID();
}

}  // namespace

bool SystemMsgManager::loadLocalMsg() {
    // Without a role there is no file to name. m_loaded stays unset then, so a call after the role
    // is known still loads.
    if (m_loaded || RoleId() == 0) return true;
    JsonObject json;
    json.loadFromFile(GetArchiveFullPath(GetMsgFileName()));
    for (const Value& stored : json.values()[GetMsgArrKeyName()].array()) {
        m_messages.push_back({stored["id"].toUnsigned(), stored["roleid"].toUnsigned(), stored["time"].toUnsigned(),
                              stored["itemtypecode"].toUnsigned(), stored["msg"].text().substr(0, kLongestStoredText)});
    }
    Sort();
    m_loaded = true;
    return true;
}

bool SystemMsgManager::localSaveMsg() {
    if (RoleId() == 0) return false;
    // Saving replaces the whole file, so the stored messages must be in memory first or they would
    // be lost.
    loadLocalMsg();
    JsonObject list;
    for (const _tag_SYSTEM_MSG& message : m_messages) {
        JsonObject stored;
        stored.addDictInterger("id", static_cast<int32_t>(message.id));
        stored.addDictInterger("roleid", static_cast<int32_t>(message.roleId));
        stored.addDictInterger("time", static_cast<int32_t>(message.time));
        stored.addDictInterger("itemtypecode", static_cast<int32_t>(message.itemTypeCode));
        stored.addDictString("msg", message.text);
        list.addArrayObject(stored);
    }
    JsonObject json;
    json.addDictObject(GetMsgArrKeyName(), list);
    return json.saveToFile(GetArchiveFullPath(GetMsgFileName()));
}

std::string SystemMsgManager::GetMsgFileName() {
    // Role 7 gets "7SystemMsg.dat", which keeps the messages of several roles on one device apart.
    return std::to_string(RoleId()) + "SystemMsg.dat";
}

void SystemMsgManager::AddNewMsg(const _tagMSG_ITEM_PACKET& packet) {
    loadLocalMsg();
    // A message that is already held is dropped, so receiving it twice neither doubles it nor
    // rewrites the file.
    if (GetMsg(packet.id)) return;
    m_messages.push_back({packet.id, RoleId(), packet.time, packet.itemTypeCode, packet.text.str()});
    Sort();
    // Needs the sort above: the last entry then has the lowest id. That can be the new message
    // itself.
    if (m_messages.size() > kCapacity) m_messages.pop_back();
    localSaveMsg();
}

bool SystemMsgManager::DelMsg(uint32_t id) {
    loadLocalMsg();
    // The file is rewritten only when something was removed.
    if (std::erase_if(m_messages, [id](const _tag_SYSTEM_MSG& message) { return message.id == id; }) == 0) return false;
    localSaveMsg();
    return true;
}

size_t SystemMsgManager::GetMsgCount() {
    loadLocalMsg();
    return m_messages.size();
}

const _tag_SYSTEM_MSG* SystemMsgManager::GetMsg(uint32_t id) const {
    return FindFirst(m_messages, [id](const _tag_SYSTEM_MSG& message) { return message.id == id; });
}

const _tag_SYSTEM_MSG* SystemMsgManager::GetMsgByIndex(size_t index) const {
    return ElementAt(m_messages, index);
}

uint16_t SystemMsgManager::GetMsgIDByIndex(size_t index) const {
    const _tag_SYSTEM_MSG* message = GetMsgByIndex(index);
    return message ? static_cast<uint16_t>(message->id) : 0;
}

void SystemMsgManager::LoadSystemMsg() const {
    if (RoleId() != 0) PackSend::singleton()->SendGetSystemMsg();
}

void SystemMsgManager::LoadNewMsgNum() const {
    // The server is asked only while the count of new messages is 0.
    if (m_newCount == 0) PackSend::singleton()->SendLoadMsgNum();
}

void SystemMsgManager::Sort() {
    std::stable_sort(m_messages.begin(), m_messages.end(), [](const auto& a, const auto& b) { return a.id > b.id; });
}
