#pragma once

#include <vector>

#include "Model/Protocol/SocialRecords.h"

struct _tag_SYSTEM_MSG {
    uint32_t id = 0;
    uint32_t roleId = 0;
    uint32_t time = 0;
    uint32_t itemTypeCode = 0;  // 0 for none
    std::string text;
};

// Short texts from the server, the highest id first. Every change is written to the role's file at once.
class SystemMsgManager {
public:
    static constexpr size_t kCapacity = 50;

    // Leaves the file alone.
    void Release() { *this = {}; }

    // Reads the file once per login.
    bool loadLocalMsg();
    // False, writing nothing, while no role is known.
    bool localSaveMsg();
    static std::string GetMsgFileName();
    static std::string GetMsgArrKeyName() { return "tmsgarray"; }

    // A repeated id is ignored.
    void AddNewMsg(const _tagMSG_ITEM_PACKET& packet);
    bool DelMsg(uint32_t id);
    size_t GetMsgCount();
    const _tag_SYSTEM_MSG* GetMsg(uint32_t id) const;
    const _tag_SYSTEM_MSG* GetMsgByIndex(size_t index) const;
    uint16_t GetMsgIDByIndex(size_t index) const;

    // These ask the server.
    void LoadSystemMsg() const;
    void LoadNewMsgNum() const;
    uint16_t getNewMsgNum() const { return m_newCount; }
    void setNewMsgNum(uint16_t count) { m_newCount = count; }

private:
    void Sort();

    std::vector<_tag_SYSTEM_MSG> m_messages;
    bool m_loaded = false;
    uint16_t m_newCount = 0;
};
