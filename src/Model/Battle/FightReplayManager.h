#pragma once

#include <deque>
#include <vector>

#include "Common/Singleton.h"
#include "Model/Battle/ReplayRecord.h"
#include "Model/Battle/UnitList.h"

// What the record has a unit start in this frame.
enum class ReplayAction { None, NormalAttack, AngerSkill, FurtherAngerHit };

// A hit as the record has it: a result for each target.
struct ReplayedHit {
    UnitList targets;
    std::vector<DAMAGE_INFO> results;
};

// Records arena battles and plays records back. An operation that takes a unit serves attackers and defenders alike, by
// the unit's camp. Those that record do nothing outside an arena battle, and those that play back nothing outside a
// replay, so callers need not ask.
class FightReplayManager : public Singleton<FightReplayManager> {
public:
    const ReplayRecord& GetRecord() const { return m_record; }
    uint16_t getSceneID() const { return m_record.sceneId; }
    eSceneType getSceneType() const { return m_record.sceneType; }
    uint32_t getRandSeed() const { return m_record.seed; }
    void ClearData();

    // Call as a side's views are created. An arena battle starts that side's record afresh with its living heroes, and
    // a replay rewinds it; the own side also seeds the random stream.
    void BeginSide(eCampType camp);

    // Recording: an action starts; its hit moment comes; the hit is broken, or has these results.
    void AddAttackKey(const MoveObject& unit, bool continued);
    void AddAttackSkillID(const MoveObject& unit, uint32_t skillId);
    void SetAttackBreaked(const MoveObject& unit);
    void AddAttackData(const MoveObject& attacker, const UnitList& targets, std::span<const DAMAGE_INFO> results,
                       uint32_t skillId);
    std::string Serialize() const { return m_record.ToText(); }

    // Plays the record that is kept for the report, or asks the server for it.
    void PlayReplay(uint32_t reportId);
    // Opens the battle of a record's text. False, with nothing changed, for a text that does not parse or while a
    // battle is on screen.
    bool StartReplay(std::string_view text);
    // False, with the previous record kept, for a text that does not parse.
    bool Serialize(std::string_view text);

    // Playback. Ask every sub-step: the action recorded for the view's frame is given once, and queued for its hit.
    // The view then clears its cooldown and starts it; an anger skill that is refused falls back to a normal attack.
    ReplayAction KeyFrameAttack(const MoveObject& unit);
    // The skill of the unit's first queued action, or else `computed`.
    uint32_t GetAttackSkillID(const MoveObject& unit, uint32_t computed);
    // Consumes the first queued action if it was broken.
    bool IsAttackBreaked(const MoveObject& unit);
    // Consumes the queued actions up to the first of that skill.
    ReplayedHit GetAttackData(const MoveObject& attacker, uint32_t skillId);

private:
    struct Playback {
        std::deque<KEY_FRAME_DATA> queue;
        std::optional<uint16_t> lastStarted;
    };
    using SidePlayback = std::array<Playback, kTeamSize>;

    ReplayRecord::Side& SideOf(eCampType camp);
    SidePlayback& PlaybackOf(eCampType camp);
    bool Covers(const MoveObject& unit, eSceneType type);
    // Each is null in the wrong kind of battle, and for a unit that the record lacks.
    HERO_KEY_FRAME_DATA* RecordingOf(const MoveObject& unit);
    Playback* PlaybackOf(const MoveObject& unit);

    ReplayRecord m_record;
    SidePlayback m_attackers;
    SidePlayback m_defenders;
};
