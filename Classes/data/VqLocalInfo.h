#pragma once
#include "data/VqRecords.h"
#include "engine/base/Ref.h"

// The record wrappers: a reference-counted handle on one record of a data table. A wrapper only
// points at its record; the registry owns the records and keeps them for the whole run.
template <class Derived, class Record>
class VqLocalInfo : public engine::Ref {
public:
    using RecordType = Record;

    static Derived* create()
    {
        auto* info = new Derived();
        info->init();
        return engine::autoreleased(info);
    }
    bool init() { return true; }

    void setLocalInfo(const Record* record) { m_localInfo = record; }
    const Record* getLocalInfo() const { return m_localInfo; }

    ~VqLocalInfo() override { m_localInfo = nullptr; }

protected:
    VqLocalInfo() = default;

private:
    const Record* m_localInfo = nullptr;
};

class VqLocalWeaponInfo;   // adds its picture functions, in VqLocalWeaponInfo.h
class VqLocalBulletInfo : public VqLocalInfo<VqLocalBulletInfo, BULLET_LOCAL_INFO> {};
class VqLocalMonsterInfo : public VqLocalInfo<VqLocalMonsterInfo, MONSTER_LOCAL_INFO> {};
class VqLocalSkillInfo : public VqLocalInfo<VqLocalSkillInfo, SKILL_LOCAL_INFO> {};
class VqLocalCopyInfo : public VqLocalInfo<VqLocalCopyInfo, COPY_LOCAL_INFO> {};
class VqLocalGateInfo : public VqLocalInfo<VqLocalGateInfo, GATE_LOCAL_INFO> {};
class VqLocalWaveInfo : public VqLocalInfo<VqLocalWaveInfo, WAVE_LOCAL_INFO> {};
class VqLocalBuffInfo : public VqLocalInfo<VqLocalBuffInfo, BUFF_LOCAL_INFO> {};
class VqLocalSceneInfo : public VqLocalInfo<VqLocalSceneInfo, SCENE_LOCAL_INFO> {};
class VqLocalEffInfo : public VqLocalInfo<VqLocalEffInfo, EFF_LOCAL_INFO> {};
class VqLocalShopInfo : public VqLocalInfo<VqLocalShopInfo, SHOP_LOCAL_INFO> {};
class VqLocalSoundInfo : public VqLocalInfo<VqLocalSoundInfo, SOUND_LOCAL_INFO> {};
class VqLocalProInfo : public VqLocalInfo<VqLocalProInfo, PRO_LOCAL_INFO> {};
