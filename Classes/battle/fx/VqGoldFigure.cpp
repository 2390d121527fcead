/*
 * Joins a signed amount and a coin picture under one plain node and runs the caller's motion on
 * that node, so both travel together. The node is removed by a callback placed after the motion,
 * so its lifetime is exactly as long as the motion. A missing coin picture still leaves the number
 * flying.
 */
#include "battle/fx/VqGoldFigure.h"

#include <cstdio>
#include <cstdlib>

#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kFigureScale = 0.5f;
constexpr float kCoinScale = 0.8f;
}   // namespace

void vqFlyGoldFigure(engine::Node* parent, engine::Vec2 at, int amount, engine::FiniteTimeAction* motion)
{
    if (!parent) return;
    char text[16];
    // The sign is written by itself and the digits come from the absolute value: 8 gives "+8$" and
    // -2 gives "-2$".
    std::snprintf(text, sizeof text, "%c%d$", amount < 0 ? '-' : '+', std::abs(amount));
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, VqResourcePaths::kNumberFont);
    if (!label) return;
    // The figure and its coin fly as one, so the gold reads apart from the damage figures.
    engine::Node* figure = engine::Node::create();
    figure->setPosition(at);
    label->setScale(kFigureScale);
    figure->addChild(label);
    if (engine::Sprite* coin = engine::Sprite::create(VqResourcePaths::kGoldIcon)) {
        coin->setScale(kCoinScale);
        // Content sizes are unscaled, so each is multiplied by its scale. A label 40 wide and a
        // coin 20 wide put the coin's centre at -10 - 8 = -18, its right edge touching the text.
        const float labelHalf = label->getContentSize().width * kFigureScale / 2;
        coin->setPosition(-labelHalf - coin->getContentSize().width * kCoinScale / 2, 0);
        figure->addChild(coin);
    }
    parent->addChild(figure);
    figure->runAction(engine::Sequence::create(motion, engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })));
}
