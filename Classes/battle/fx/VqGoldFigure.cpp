#include "battle/fx/VqGoldFigure.h"

#include <cstdio>
#include <cstdlib>

#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/scene/LabelBMFont.h"

void vqFlyGoldFigure(engine::Node* parent, engine::Vec2 at, int amount, engine::FiniteTimeAction* motion)
{
    if (!parent) return;
    char text[16];
    std::snprintf(text, sizeof text, "%c%d$", amount < 0 ? '-' : '+', std::abs(amount));
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, VqResourcePaths::kNumberFont);
    if (!label) return;
    label->setScale(0.5f);
    label->setPosition(at);
    parent->addChild(label);
    label->runAction(engine::Sequence::create(motion, engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })));
}
