#include "battle/VqFightPreloader.h"

#include <algorithm>
#include <utility>

#include "app/VqGameManager.h"
#include "battle/actors/VqMonster.h"
#include "battle/fx/VqEffectPool.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/content/LayoutReader.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelBMFont.h"
#include "ui/VqAnimateFactory.h"

namespace {
constexpr int kBossType = 1;
constexpr unsigned kWaveSlots = 10;
constexpr unsigned kGrades = 5;

// The record of that id in a table, found without the registry's lookup, which logs a miss: what
// the fight itself would not look up is no fault to report.
template <class Info>
auto recordOf(int id) -> decltype(std::declval<const Info&>().getLocalInfo())
{
    for (const engine::Ptr<Info>& info : VqDBManager::sharedDBManager()->getLocalArray<Info>())
        if (info->getLocalInfo()->mId == id) return info->getLocalInfo();
    return nullptr;
}
}   // namespace

namespace {
bool& enabled()
{
    static bool on = false;
    return on;
}
}   // namespace

void VqFightPreloader::setEnabled(bool on)
{
    enabled() = on;
}

bool VqFightPreloader::isEnabled()
{
    return enabled();
}

void VqFightPreloader::plan(VqEffectPool& sparks)
{
    m_loads.clear();
    m_planned.clear();
    m_next = 0;
    if (!enabled()) return;
    VqGameManager* fight = VqGameManager::sharedGameManager();
    const unsigned waves = std::min(fight->getCurGateTotalWaveNum(), kWaveSlots);
    for (unsigned i = 0; i < waves; ++i) {
        VqLocalWaveInfo* wave = fight->getCurrentWaveInfo(i);
        if (!wave) continue;
        const WAVE_LOCAL_INFO& record = *wave->getLocalInfo();
        for (unsigned slot = 0; slot < std::min(record.mMonsterNum, kWaveSlots); ++slot) planMonster(record.mMonsterIds[slot]);
    }
    // Skills, buffs, props and the ally play effects of their own: all of them, a few dozen sheets.
    for (const engine::Ptr<VqLocalEffInfo>& effect : VqDBManager::sharedDBManager()->getLocalArray<VqLocalEffInfo>())
        planEffect(effect->getLocalInfo()->mId);
    // Dropped props and the buffs monsters carry are drawn at random from their tables: all of them.
    for (const engine::Ptr<VqLocalProInfo>& prop : VqDBManager::sharedDBManager()->getLocalArray<VqLocalProInfo>())
        planPicture(VqResourcePaths::propPicture(prop->getLocalInfo()->mResId));
    for (const engine::Ptr<VqLocalBuffInfo>& buff : VqDBManager::sharedDBManager()->getLocalArray<VqLocalBuffInfo>())
        planPicture(VqResourcePaths::effectPicture(buff->getLocalInfo()->mResId));
    for (const char* picture : VqResourcePaths::kFixedPictures)
        m_loads.push_back([picture] { engine::TextureCache::shared().addImage(picture); });
    for (const char* sheet : VqResourcePaths::kFixedSheets)
        m_loads.push_back(
            [sheet] { engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet, VqResourcePaths::sheetTexture(sheet)); });
    for (const char* font : VqResourcePaths::kBitmapFonts) m_loads.push_back([font] { engine::LabelBMFont::create("0", font); });
    m_loads.push_back([&sparks] { sparks.giveBack(sparks.takeSpark()); });
    for (const char* layout : {VqResourcePaths::kWinLayout, VqResourcePaths::kLoseLayout})
        m_loads.push_back([layout] { engine::LayoutReader::preloadPictures(layout); });
    for (unsigned grade = 1; grade <= kGrades; ++grade)
        if (const char* picture = VqResourcePaths::gradePicture(grade))
            m_loads.push_back([picture] { engine::TextureCache::shared().addImage(picture); });
}

bool VqFightPreloader::loadNext()
{
    if (done()) return false;
    m_loads[m_next++]();
    return true;
}

void VqFightPreloader::planMonster(int monsterId)
{
    if (std::find(m_planned.begin(), m_planned.end(), monsterId) != m_planned.end()) return;
    m_planned.push_back(monsterId);
    const MONSTER_LOCAL_INFO* found = recordOf<VqLocalMonsterInfo>(monsterId);
    if (!found) return;
    const MONSTER_LOCAL_INFO& record = *found;
    const unsigned model = unsigned(record.mResId);
    VqAnimateFactory* factory = VqAnimateFactory::sharedAnimateFactory();
    if (record.mType == kBossType) {
        m_loads.push_back([factory, model] { factory->getAnimateByBossId(model); });
    } else {
        for (unsigned state : {MONSTER_STATE_WALK, MONSTER_STATE_ATTACK})
            for (unsigned direction : {MONSTER_DIRECTION_DOWN, MONSTER_DIRECTION_RIGHT})
                m_loads.push_back([factory, model, state, direction] { factory->getAnimateByIDStateDirection(model, state, direction); });
    }
}

void VqFightPreloader::planEffect(int effectId)
{
    // Effect ids and monster ids lie in ranges of their own: one list serves both.
    if (effectId <= 0 || std::find(m_planned.begin(), m_planned.end(), effectId) != m_planned.end()) return;
    m_planned.push_back(effectId);
    if (!recordOf<VqLocalEffInfo>(effectId)) return;
    m_loads.push_back([effectId] { VqAnimateFactory::sharedAnimateFactory()->getEffectById(unsigned(effectId)); });
}

void VqFightPreloader::planPicture(const std::string& path)
{
    // Only what is there: the fight itself logs a missing picture, once it asks for it.
    if (!engine::FileUtils::shared().isFileExist(path)) return;
    m_loads.push_back([path] { engine::TextureCache::shared().addImage(path); });
}
