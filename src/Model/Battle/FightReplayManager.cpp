/*
 * Records arena battles as a track of actions for each unit, keyed by the view's key frame, and
 * plays such tracks back in a replay. While recording, an action is added when it starts, then
 * gets its skill, and is closed by a break or by its results. During playback KeyFrameAttack
 * queues the action of the current frame, and IsAttackBreaked or GetAttackData takes it off again.
 * Both directions share m_record and the seed that BeginSide gives the random stream, so a side
 * must begin before its units act.
 */
#include "Model/Battle/FightReplayManager.h"

#include "Core/Clock.h"
#include "Core/Random.h"
#include "Model/Battle/ReplayTransfer.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Notices/BattleOrigin.h"
#include "Model/Requests/PackSend.h"

namespace {

// Hits come in the order their actions started: the next belongs to the action after the newest that has `field`.
HERO_KEY_FRAME_DATA::iterator FirstPending(HERO_KEY_FRAME_DATA& track, uint32_t KEY_FRAME_DATA::*field) {
    // The base of a reverse iterator is the entry after the one found. With actions at frames 10,
    // 25 and 40 and the field set only at 10, this gives 25. If no entry has the field it gives
    // the first, and if the newest has it, the end.
    return std::find_if(track.rbegin(), track.rend(), [field](const auto& entry) { return entry.second.*field != 0; })
        .base();
}

// Goes through a temporary Hero, so the record is a snapshot and the live hero is left alone.
_tagSERVER_HERO_INFO RecordOf(const Hero& hero) {
    Hero copy;
    copy.SerializeInfo(&hero);
    copy.SetStarLevel(hero.GetStarLevel());
    return copy.GetRecord();
}

}  // namespace

void FightReplayManager::ClearData() {
    m_record = {};
    m_attackers = {};
    m_defenders = {};
}

ReplayRecord::Side& FightReplayManager::SideOf(eCampType camp) {
    return camp == eCampType::Own ? m_record.attackers : m_record.defenders;
}

FightReplayManager::SidePlayback& FightReplayManager::PlaybackOf(eCampType camp) {
    return camp == eCampType::Own ? m_attackers : m_defenders;
}

// Both the slot and the id must match, so a unit that stands in a recorded slot under another id
// is not covered. AddAttackKey and KeyFrameAttack use the unit's view without a null check once
// this has passed.
bool FightReplayManager::Covers(const MoveObject& unit, eSceneType type) {
    if (unit.GetSceneType() != type || unit.getMoveObjID() == 0 || !IsOnField(unit)) return false;
    const auto* hero = ElementAt(SideOf(unit.getObjCamp()).heroes, unit.getObjIndex());
    return hero && hero->id == unit.getMoveObjID();
}

HERO_KEY_FRAME_DATA* FightReplayManager::RecordingOf(const MoveObject& unit) {
    return Covers(unit, eSceneType::Arena) ? &SideOf(unit.getObjCamp()).tracks[unit.getObjIndex()] : nullptr;
}

FightReplayManager::Playback* FightReplayManager::PlaybackOf(const MoveObject& unit) {
    return Covers(unit, eSceneType::Replay) ? &PlaybackOf(unit.getObjCamp())[unit.getObjIndex()] : nullptr;
}

void FightReplayManager::BeginSide(eCampType camp) {
    const Scene& scene = *Scene::singleton();
    if (scene.getSceneType() == eSceneType::Arena) {
        m_record.sceneId = scene.getSceneID();
        m_record.sceneType = scene.getSceneType();
        // One seed serves both sides, so only the own side draws it.
        if (camp == eCampType::Own) m_record.seed = WallClock::seed();
        // Clears heroes and tracks together. The heroes are then stored by stand index, which is
        // how Covers looks them up.
        ReplayRecord::Side& side = SideOf(camp) = {};
        for (const MoveObject* unit : scene.GetLivingUnits(camp))
            side.heroes[unit->getObjIndex()] = RecordOf(*unit->getHero());
    } else if (scene.getSceneType() == eSceneType::Replay) {
        // Drops only the queues and the last started frames. The record stays, so it can be played
        // again from its start.
        PlaybackOf(camp) = {};
    } else {
        // Other battles leave before the seeding below and keep their random stream.
        return;
    }
    // An arena battle uses the seed just drawn and a replay the recorded one, so both draw the
    // same numbers. Seeding for the enemy side too would restart the stream.
    if (camp == eCampType::Own) Random::shared().seed(m_record.seed);
}

// The new action has neither skillId nor heroId yet, which is what marks it as pending for
// FirstPending.
void FightReplayManager::AddAttackKey(const MoveObject& unit, bool continued) {
    HERO_KEY_FRAME_DATA* track = RecordingOf(unit);
    if (!track) return;
    KEY_FRAME_DATA action;
    action.keyFrame = unit.getMoveObjectView()->getKeyFrame();
    action.continued = continued;
    track->emplace(action.keyFrame, action);
}

void FightReplayManager::AddAttackSkillID(const MoveObject& unit, uint32_t skillId) {
    HERO_KEY_FRAME_DATA* track = RecordingOf(unit);
    if (!track) return;
    const auto pending = FirstPending(*track, &KEY_FRAME_DATA::skillId);
    if (pending != track->end()) pending->second.skillId = skillId;
}

void FightReplayManager::SetAttackBreaked(const MoveObject& unit) {
    HERO_KEY_FRAME_DATA* track = RecordingOf(unit);
    if (!track) return;
    const auto pending = FirstPending(*track, &KEY_FRAME_DATA::heroId);
    if (pending == track->end()) return;
    // A heroId closes the action, so the next result goes to the one after it.
    pending->second.heroId = unit.getMoveObjID();
    pending->second.broken = true;
}

void FightReplayManager::AddAttackData(const MoveObject& attacker, const UnitList& targets,
                                       std::span<const DAMAGE_INFO> results, uint32_t skillId) {
    HERO_KEY_FRAME_DATA* track = RecordingOf(attacker);
    if (!track) return;
    // Walks on from the oldest open action until one fits the skill. If actions with skills 7 and
    // 9 are open and the hit is of skill 9, the first is closed empty and the second gets the
    // results. GetAttackData discards in the same way.
    for (auto pending = FirstPending(*track, &KEY_FRAME_DATA::heroId); pending != track->end(); ++pending) {
        KEY_FRAME_DATA& action = pending->second;
        action.heroId = attacker.getMoveObjID();
        // An action that another skill cut short is closed without targets.
        if (action.skillId != 0 && action.skillId != skillId) continue;
        action.skillId = skillId;
        // Targets and results are parallel lists, and the shortest of the three limits ends the
        // copy.
        for (size_t i = 0; i < std::min({targets.size(), results.size(), kMaxHitTargets}); ++i)
            action.targets[i] = {targets[i]->getMoveObjID(), targets[i]->getObjCamp(), results[i]};
        return;
    }
}

void FightReplayManager::PlayReplay(uint32_t reportId) {
    const ComposeArenaPKDataManager& kept = *ComposeArenaPKDataManager::singleton();
    // Any refusal by StartReplay leads on to the request, not just a different report id.
    if (reportId == kept.GetLastPKDataID() && StartReplay(kept.GetData())) return;
    ShowRequestWait(MSG_CG_ARENA_REQUEST_PKDATA_G2C::kKey);
    PackSend::singleton()->SendRequsetPKData(reportId);
}

bool FightReplayManager::StartReplay(std::string_view text) {
    // The screen is checked first, because Serialize would replace the record that a running
    // battle still uses.
    if (Scene::singleton()->GetScreen() || !Serialize(text)) return false;
    Scene::singleton()->SetReplayAttackArmyData();
    ShowBattleLoading();
    return true;
}

bool FightReplayManager::Serialize(std::string_view text) {
    std::optional<ReplayRecord> parsed = ReplayRecord::Parse(text);
    if (parsed) m_record = std::move(*parsed);
    // Moving the content out does not empty the optional, so this still tells whether the text
    // parsed.
    return parsed.has_value();
}

ReplayAction FightReplayManager::KeyFrameAttack(const MoveObject& unit) {
    Playback* playback = PlaybackOf(unit);
    if (!playback) return ReplayAction::None;
    const uint16_t frame = unit.getMoveObjectView()->getKeyFrame();
    const KEY_FRAME_DATA* action = FindByKey(SideOf(unit.getObjCamp()).tracks[unit.getObjIndex()], frame);
    // At double speed a frame has two sub-steps.
    if (!action || playback->lastStarted == frame) return ReplayAction::None;
    // Noted before the action is returned, so the second sub-step of the same frame gets None.
    playback->lastStarted = frame;
    playback->queue.push_back(*action);
    if (!unit.IsAngerSkill(action->skillId)) return ReplayAction::NormalAttack;
    return action->continued ? ReplayAction::FurtherAngerHit : ReplayAction::AngerSkill;
}

// Only looks at the queue. The action stays there for IsAttackBreaked or GetAttackData to consume.
uint32_t FightReplayManager::GetAttackSkillID(const MoveObject& unit, uint32_t computed) {
    const Playback* playback = PlaybackOf(unit);
    return playback && !playback->queue.empty() ? playback->queue.front().skillId : computed;
}

bool FightReplayManager::IsAttackBreaked(const MoveObject& unit) {
    Playback* playback = PlaybackOf(unit);
    if (!playback || playback->queue.empty() || !playback->queue.front().broken) return false;
    playback->queue.pop_front();
    return true;
}

ReplayedHit FightReplayManager::GetAttackData(const MoveObject& attacker, uint32_t skillId) {
    ReplayedHit hit;
    Playback* playback = PlaybackOf(attacker);
    while (playback && !playback->queue.empty()) {
        // A copy, since pop_front destroys the entry.
        const KEY_FRAME_DATA action = playback->queue.front();
        playback->queue.pop_front();
        // An action without a skill never came to its hit, so it gives an empty result.
        if (action.skillId == 0) break;
        if (action.skillId != skillId) continue;
        for (const KEY_FRAME_DATA::Target& target : action.targets) {
            for (size_t index = 0; target.id != 0 && index < kTeamSize; ++index) {
                MoveObject* unit = Scene::singleton()->GetFightingHeroByIndex(target.camp, index);
                // The result is added only along with its unit, which keeps both lists parallel. A
                // target that is no longer found is left out of both.
                if (unit && unit->getMoveObjID() == target.id && hit.targets.Add(unit))
                    hit.results.push_back(target.result);
            }
        }
        break;
    }
    return hit;
}
