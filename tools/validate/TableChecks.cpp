/*
 * Checks that the data tables agree with one another. The ids of each table that others refer to
 * are first gathered into sets, then the records are walked table by table and every reference is
 * looked up in the matching set. Faults are added to the report and the walk goes on, so one run
 * lists them all. Effects the code plays by number are looked up in the manager directly.
 */
#include <set>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "validate/ContentChecks.h"

namespace {

// Collects the mId of every record of one table. Being a set, it keeps a repeated id once, so
// duplicates go unreported here.
template <class Info>
std::set<int> idsOf(const VqDBManager& db)
{
    std::set<int> ids;
    for (const auto& info : db.getLocalArray<Info>()) ids.insert(info->getLocalInfo()->mId);
    return ids;
}

// "gate 19201 names wave 19999, which the wave table does not hold"
struct Referee {
    // Held by reference, so faults land in the caller's report, which must outlive the Referee.
    ValidationReport& report;
    void need(const std::set<int>& ids, int id, const char* table, const std::string& who, const char* field)
    {
        // An id that is absent adds one fault naming the record, the field and the table; nothing
        // is thrown.
        if (!ids.count(id)) report.fault(who + ": " + field + " " + std::to_string(id) + " is not in the " + table + " table");
    }
};

}   // namespace

void checkTables(ValidationReport& report)
{
    const VqDBManager& db = *VqDBManager::sharedDBManager();
    const auto bullets = idsOf<VqLocalBulletInfo>(db), monsters = idsOf<VqLocalMonsterInfo>(db), skills = idsOf<VqLocalSkillInfo>(db),
               copies = idsOf<VqLocalCopyInfo>(db), gates = idsOf<VqLocalGateInfo>(db), waves = idsOf<VqLocalWaveInfo>(db),
               effects = idsOf<VqLocalEffInfo>(db), scenes = idsOf<VqLocalSceneInfo>(db);
    Referee r{report};
    const char* const stems[] = {"weapon", "bullet", "monster", "skill", "copy",  "gate", "wave",
                                 "buff",   "scene",  "eff",     "shop",  "sound", "prop"};
    // An empty table gets its own fault here, besides one for each reference into it further down.
    for (const char* stem : stems)
        if (db.getLocalRecordBytes(stem).empty()) report.fault(std::string("data/") + stem + "_binary: no records");
    for (const std::string& fault : db.getLimitFaults()) report.fault(fault);

    for (const auto& w : db.getLocalWeaponArray()) {
        const auto* weapon = w->getLocalInfo();
        const std::string who = "weapon " + std::to_string(weapon->mId);
        r.need(bullets, weapon->mBulletId, "bullet", who, "mBulletId");
        r.need(scenes, weapon->mOpenSceneId, "scene", who, "mOpenSceneId");
    }
    for (const auto& m : db.getLocalArray<VqLocalMonsterInfo>()) {
        const auto* monster = m->getLocalInfo();
        const std::string who = "monster " + std::to_string(monster->mId);
        // The value for "none" differs by field: -1 for a skill, 0 for an effect. Those values are
        // skipped, not looked up.
        if (monster->mSkillId != -1) r.need(skills, monster->mSkillId, "skill", who, "mSkillId");
        if (monster->mDieEffId != 0) r.need(effects, monster->mDieEffId, "eff", who, "mDieEffId");
    }
    for (const auto& s : db.getLocalArray<VqLocalSkillInfo>()) {
        const auto* skill = s->getLocalInfo();
        if (skill->mEffId != 0) r.need(effects, skill->mEffId, "eff", "skill " + std::to_string(skill->mId), "mEffId");
    }
    for (const auto& g : db.getLocalArray<VqLocalGateInfo>()) {
        const auto* gate = g->getLocalInfo();
        const std::string who = "gate " + std::to_string(gate->mId);
        r.need(copies, gate->mCopyId, "copy", who, "mCopyId");
        // Zero waves is a fault as well as more than ten.
        if (gate->mWaveNum == 0 || gate->mWaveNum > 10)
            report.fault(who + ": mWaveNum " + std::to_string(gate->mWaveNum) + " is not 1 to 10");
        // The second bound keeps the index within 0 to 9 even when the count is bad: with mWaveNum
        // 12 the fault above is reported and only the first ten ids are checked.
        for (uint32_t i = 0; i < gate->mWaveNum && i < 10; ++i) r.need(waves, gate->mWaveIds[i], "wave", who, "mWaveIds");
    }
    for (const auto& wv : db.getLocalArray<VqLocalWaveInfo>()) {
        const auto* wave = wv->getLocalInfo();
        const std::string who = "wave " + std::to_string(wave->mId);
        if (wave->mMonsterNum > 10) report.fault(who + ": mMonsterNum " + std::to_string(wave->mMonsterNum) + " is above 10");
        // Goes over the whole array whatever mMonsterNum says, so a bad id past the count is still
        // reported; 0 marks an empty slot.
        for (int monster : wave->mMonsterIds)
            if (monster != 0) r.need(monsters, monster, "monster", who, "mMonsterIds");
    }
    for (const auto& c : db.getLocalArray<VqLocalCopyInfo>()) {
        const auto* copy = c->getLocalInfo();
        const std::string who = "chapter " + std::to_string(copy->mId);
        r.need(scenes, copy->mSceneId, "scene", who, "mSceneId");
        if (copy->mFirstGateId > copy->mLastGateId) report.fault(who + ": mFirstGateId is above mLastGateId");
        // Both ends are included, so gates 101 to 105 mean five lookups. The cap of 100 stops a
        // wrong last id from flooding the report: a range of 1 to 500 is checked from 1 to 100. A
        // reversed range runs no lookups and leaves just the fault above.
        for (int gate = copy->mFirstGateId; gate <= copy->mLastGateId && gate - copy->mFirstGateId < 100; ++gate)
            r.need(gates, gate, "gate", who, "gate");
    }
    for (const auto& s : db.getLocalArray<VqLocalSceneInfo>()) {
        const auto* scene = s->getLocalInfo();
        const std::string who = "area " + std::to_string(scene->mId);
        if (scene->mFirstCopyId > scene->mLastCopyId) report.fault(who + ": mFirstCopyId is above mLastCopyId");
        // The same inclusive range and cap of 100 as for a chapter's gates, here over the chapters
        // of an area.
        for (int copy = scene->mFirstCopyId; copy <= scene->mLastCopyId && copy - scene->mFirstCopyId < 100; ++copy)
            r.need(copies, copy, "copy", who, "chapter");
    }
    // Effects the game plays by number rather than through a record's field.
    for (unsigned played : VqEffectId::kAllPlayed) {
        const int id = int(played);
        const VqLocalEffInfo* effect = db.getLocalEffInfoById(id);
        // A record that exists but has no frames is a fault of its own; the else keeps a missing
        // record from being dereferenced.
        if (!effect)
            report.fault("data/eff_binary: no record for effect " + std::to_string(id) + " (played by number)");
        else if (effect->getLocalInfo()->mFrameNum == 0)
            report.fault("data/eff_binary: effect " + std::to_string(id) + " has no frames (played by number)");
    }
    for (const auto& p : db.getLocalArray<VqLocalProInfo>()) {
        const auto* prop = p->getLocalInfo();
        if (prop->mBoomEffId != 0) r.need(effects, prop->mBoomEffId, "eff", "prop " + std::to_string(prop->mId), "mBoomEffId");
    }
}
