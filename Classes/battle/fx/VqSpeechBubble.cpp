#include "battle/fx/VqSpeechBubble.h"

#include <algorithm>

#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBubbleTag = 0x5b01;
// The picture: a body 316 wide whose middle lies 47 of its 76 points above its bottom (the tail
// takes the rest).
constexpr float kBodyWidth = 316;
constexpr float kBodyMiddle = 47.0f / 76.0f;
constexpr float kSidePadding = 20;   // between the text and the body's round ends
constexpr float kNarrowest = 0.5f;

}   // namespace

void vqFitSpeechBubble(engine::Label* line)
{
    if (!line) return;
    auto* bubble = dynamic_cast<engine::Sprite*>(line->getChildByTag(kBubbleTag));
    if (!bubble) {
        bubble = engine::Sprite::create(VqResourcePaths::kSpeechBubble);
        if (!bubble) return;
        bubble->setAnchorPoint({0.5f, kBodyMiddle});
        line->addChild(bubble, -1, kBubbleTag);
    }
    const engine::Size text = line->getContentSize();
    bubble->setPosition(text.width / 2, text.height / 2);
    bubble->setScaleX(std::max(kNarrowest, (text.width + 2 * kSidePadding) / kBodyWidth));
}
