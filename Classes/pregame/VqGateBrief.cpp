/*
 * Builds a small column about one gate: the chapter's title picture, a line of numbers and a row
 * of monster pictures. init finds the gate, reaches its chapter through mCopyId, and passes the
 * gate to addMonsters, which follows wave ids to monster ids. All parts are placed around the
 * node's origin, so x 0 is the middle of the column. A missing wave, monster or picture is skipped
 * and the rest still appears.
 */
#include "pregame/VqGateBrief.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/VqCodeTexts.h"
#include "data/VqDBManager.h"
#include "data/VqTexts.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {
constexpr int kFirstChapter = 19101;
constexpr int kBossType = 1;
constexpr std::size_t kMostPictures = 5;
constexpr float kPictureHeight = 44;
constexpr float kPictureSpacing = 40;
constexpr float kTitleY = 40, kNumbersY = 8, kMonstersY = -40;
}   // namespace

VqGateBrief* VqGateBrief::create(int gateId)
{
    return vqCreate(new VqGateBrief(), gateId);
}

bool VqGateBrief::init(int gateId)
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalGateInfo* gateInfo = db->getLocalGateInfoById(gateId);
    VqLocalCopyInfo* chapterInfo = gateInfo ? db->getLocalCopyInfoById(gateInfo->getLocalInfo()->mCopyId) : nullptr;
    if (!gateInfo || !chapterInfo) return true;   // nothing to say of an unknown gate: an empty brief
    const GATE_LOCAL_INFO& gate = *gateInfo->getLocalInfo();
    const COPY_LOCAL_INFO& chapter = *chapterInfo->getLocalInfo();

    if (engine::Sprite* title = engine::Sprite::create(VqResourcePaths::chapterTitle(chapter.mNameResId))) {
        // Shrinks a wide title to 190 but never enlarges one: a width of 380 gives 0.5, a width of
        // 100 stays at 1. The inner max prevents a division by zero.
        title->setScale(std::min(1.0f, 190 / std::max(1.0f, title->getContentSize().width)));
        title->setPosition(0, kTitleY);
        addChild(title);
    }
    char numbers[96];
    // Turns ids into numbers counted from 1, which relies on consecutive ids: chapter 19103 gives
    // 19103 - 19101 + 1 = 3, and the gate two ids after mFirstGateId is also number 3.
    std::snprintf(numbers, sizeof numbers, VqTexts::shared()->codeText(VqCodeTexts::kChapterAndGate).c_str(),
                  chapter.mId - kFirstChapter + 1, gate.mId - chapter.mFirstGateId + 1);
    if (engine::Label* label = engine::Label::create(numbers, "Arial", 18)) {
        label->setColor({244, 239, 226});
        label->setPosition(0, kNumbersY);
        addChild(label);
    }
    addMonsters(gate);
    return true;
}

void VqGateBrief::addMonsters(const GATE_LOCAL_INFO& gate)
{
    // Each kind once, in the order the waves bring them.
    VqDBManager* db = VqDBManager::sharedDBManager();
    std::vector<const MONSTER_LOCAL_INFO*> kinds;
    for (uint32_t w = 0; w < std::min<uint32_t>(gate.mWaveNum, 10); ++w) {
        VqLocalWaveInfo* wave = db->getLocalWaveInfoById(gate.mWaveIds[w]);
        if (!wave) continue;
        const WAVE_LOCAL_INFO& record = *wave->getLocalInfo();
        for (uint32_t m = 0; m < std::min<uint32_t>(record.mMonsterNum, 10); ++m) {
            VqLocalMonsterInfo* monster = db->getLocalMonsterInfoById(record.mMonsterIds[m]);
            if (!monster) continue;
            const MONSTER_LOCAL_INFO* kind = monster->getLocalInfo();
            // Kinds are told apart by mResId alone. The first record met with a model stays, and
            // its mType later chooses between boss and monster art.
            if (std::none_of(kinds.begin(), kinds.end(), [&](const MONSTER_LOCAL_INFO* k) { return k->mResId == kind->mResId; }))
                kinds.push_back(kind);
        }
    }
    if (kinds.size() > kMostPictures) kinds.resize(kMostPictures);
    VqAnimateFactory* factory = VqAnimateFactory::sharedAnimateFactory();
    // Centres the row: three kinds start at -40 * 2 / 2 = -40 and stand at -40, 0 and 40. With no
    // kinds the subtraction wraps around, but the loop then never uses the result.
    const float left = -kPictureSpacing * float(kinds.size() - 1) / 2;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int model = kinds[i]->mResId;
        engine::Sprite* picture =
            kinds[i]->mType == kBossType
                ? factory->addSpriteFromPlist(VqResourcePaths::bossFrame(model, 0), VqResourcePaths::bossSheet(model))
                : factory->addSpriteFromPlist(VqResourcePaths::monsterFrame(model, 0, 0, 0), VqResourcePaths::monsterSheet(model, 0, 0));
        if (!picture) continue;
        const engine::Size size = picture->getContentSize();
        // Fits the picture into 44 high and 48 wide by the smaller of the two scales: 96 x 44
        // gives min(1, 0.5) = 0.5. Unlike the title, a small picture is enlarged.
        picture->setScale(std::min(kPictureHeight / std::max(1.0f, size.height), (kPictureSpacing + 8) / std::max(1.0f, size.width)));
        picture->setPosition(left + kPictureSpacing * float(i), kMonstersY);
        addChild(picture);
    }
}
