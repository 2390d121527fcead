#pragma once
#include <string>

#include "app/VqDialogNode.h"
#include "battle/VqFightStats.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "profile/VqPlayerInfo.h"
#include "ui/VqLayoutBinding.h"

namespace engine {
class Label;
class Sprite;
}   // namespace engine

// The victory screen laid over the battle: kills, the grade's gold (paid and saved by the battle) and
// the grade picture; retry the gate or go on to the next. It is shown, and its buttons answer,
// once the victory is on the disk, so that a game killed as soon as the screen shows has kept it
// and no press is taken on a screen not yet seen. Owns its bound nodes.
class VqWinUi : public engine::Layer,
                public VqDialogNode,
                public engine::LayoutHandlerResolver,
                public engine::LayoutMemberBinder,
                public engine::LayoutLoadedListener {
public:
    static VqWinUi* getInstance();
    static VqWinUi* create();
    bool init() override;

    void setGateScore(GATE_SCORE score);
    void setGameResult(unsigned kills, unsigned gold);   // shows them counting in; the battle has paid the gold
    void setFightSummary(const VqFightStats& stats);     // accuracy, headshots and the gold of kills and shots
    GATE_SCORE getGateScore() const { return m_gateScore; }

    void onRetryEvent(engine::Ref* sender);
    void onGoOnEvent(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch) override { return true; }
    engine::MenuHandler resolveMenuHandler(engine::Ref* target, const std::string& handlerName) override;
    bool bindLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onLayoutLoaded(engine::Node* node) override;
    void onEnter() override;
    void update(float dt) override;   // shows it once no save is on its way

private:
    VqWinUi() = default;

    GATE_SCORE m_gateScore = GATE_SCORE_F;
    engine::Ptr<engine::Label> pKillEnemyLabel, pMoneyLabel, pAccuracyLabel, pGoldSourcesLabel;
    engine::Ptr<engine::Node> pScoreNode;
    engine::Ptr<engine::Sprite> pMoFaSprite;
};

VQ_SCREEN_LOADER(VqWinUi);
