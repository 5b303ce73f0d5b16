/*
 * Holds the role's timed bonuses and computes what they add to a hero's values. SerializeInfo
 * builds each Status from its table row and remaining time, Update counts the time down and drops
 * the expired ones, and the Affect methods look up a status by ability and sum its entries.
 */
#include "Model/Status/StatusManager.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Lookup.h"
#include "Model/Protocol/Arithmetic.h"

namespace {

constexpr size_t kEntries = std::extent_v<decltype(_tagRES_STATUS::effects)>;

_tagRES_STATUS::Effect EntryOf(const _tagRES_STATUS* row, size_t entry) {
    // A missing row or an entry past the end reads as a zeroed effect, so the getters need no
    // checks of their own.
    return row && entry < kEntries ? row->effects[entry] : _tagRES_STATUS::Effect{};
}

}  // namespace

void Status::Create(uint32_t statusId, uint32_t remainingMs) {
    // Keeps a pointer to the row, not a copy, so the row must outlive the status. It is null for
    // an unknown id.
    m_row = ParserManager::singleton()->Get_RES_STATUS_Data(statusId);
    SetRemainingTime(remainingMs);
}

std::string Status::GetRemainingTimeSingle() const {
    // Fractions are dropped at each step: 3,599,999 ms is 3599 s and shows as "59m", and anything
    // under a second shows as "00s".
    const uint32_t seconds = m_remainingMs / 1000;
    if (seconds >= 3600) return StringWithFormat("%02dh", seconds / 3600);
    if (seconds >= 60) return StringWithFormat("%02dm", seconds / 60);
    return StringWithFormat("%02ds", seconds);
}

uint32_t Status::GetStatusID() const {
    return m_row ? m_row->id : 0;
}

std::string Status::GetStatusName() const {
    return m_row ? std::string(m_row->name) : std::string();
}

uint32_t Status::GetAttachModeType() const {
    return m_row ? m_row->attachMode : 0;
}

eABILITY_TYPE Status::GetAbilityType(size_t entry) const {
    return static_cast<eABILITY_TYPE>(Truncate(EntryOf(m_row, entry).ability));
}

eRES_DATA_TYPE Status::GetAbilityModeType(size_t entry) const {
    return static_cast<eRES_DATA_TYPE>(Truncate(EntryOf(m_row, entry).dataType));
}

float Status::GetAbilityValue(size_t entry) const {
    return EntryOf(m_row, entry).value;
}

uint32_t Status::GetAllAbilityValue(uint16_t base) const {
    uint32_t sum = 0;
    for (size_t entry = 0; entry < kEntries; ++entry) {
        const float value = GetAbilityValue(entry);
        switch (GetAbilityModeType(entry)) {
        case eRES_DATA_TYPE::Flat:
            // The sum is held at 0 after each flat entry, so order matters: -30 followed by +50
            // gives 50, not 20.
            sum = static_cast<uint32_t>(std::max(Truncate(static_cast<float>(sum) + value), 0));
            break;
        case eRES_DATA_TYPE::PerTenThousand:
            // With a base of 100, a value of 2.5 times kFixedPointOne adds 200, and half of
            // kFixedPointOne adds nothing.
            sum += uint32_t{base} * static_cast<uint16_t>(Truncate(value / kFixedPointOne));
            break;
        }
    }
    return sum;
}

void StatusManager::SerializeInfo(std::span<const _tagCLIENT_STATUS_INFO_PACKET> packets) {
    // Packets beyond the first kMaxPerMessage are ignored. The minimum also keeps first() within
    // the span, as it requires.
    for (const auto& packet : packets.first(std::min(packets.size(), kMaxPerMessage))) {
        const Status status(packet.id, packet.remainingMs);
        // Replaces a known status, and so its remaining time, whereas AttachStatus leaves the
        // existing one in place.
        m_statuses.insert_or_assign(status.GetStatusID(), status);
    }
}

Status* StatusManager::FindStatus(uint32_t statusId) {
    return FindByKey(m_statuses, statusId);
}

const Status* StatusManager::FindStatus(eABILITY_TYPE ability) const {
    const auto* entry =
        FindFirst(m_statuses, [ability](const auto& e) { return e.second.GetAbilityType(0) == ability; });
    return entry ? &entry->second : nullptr;
}

Status* StatusManager::FindStatusByIndex(size_t number) {
    return FindByPosition(m_statuses, number - 1);
}

void StatusManager::Update(uint32_t elapsedMs) {
    for (auto& [id, status] : m_statuses) status.Update(elapsedMs);
    // Runs after the countdown, so a status that reaches 0 is gone in the same call.
    std::erase_if(m_statuses, [](const auto& entry) { return entry.second.IsExpried(); });
}

uint32_t StatusManager::Affect(eABILITY_TYPE ability, uint16_t base) const {
    // Only one status counts, the matching one with the lowest id; others of the same ability are
    // not added. All its entries are summed, even those for another ability.
    const Status* status = FindStatus(ability);
    return status ? status->GetAllAbilityValue(base) : 0;
}
