/*
 * Small helpers for the screens over the fight: they start animations, place pictures and undo the
 * fight's pause. A null node is skipped, so callers can pass unbound members.
 */
#include "battle/screens/VqResultScreens.h"

#include <string>

#include "app/VqSoundManager.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

void vqTurnForEver(engine::Sprite* decoration)
{
    if (!decoration) return;
    // RotateBy is relative, so each repeat goes on from the last angle: four repeats make a full
    // turn in 8 s.
    decoration->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, -90.0f)));
}

void vqShowGradePicture(engine::Node* holder, const char* path)
{
    if (!holder || !path) return;
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) return;
    const engine::Size size = holder->getContentSize();
    // The position is in the holder's own space, so half its size is its middle.
    picture->setPosition(size.width / 2, size.height / 2);
    holder->addChild(picture);
}

void vqPopInNumber(engine::Label* label, unsigned number)
{
    if (!label) return;
    label->setString(std::to_string(number));
    label->setScale(0.3f);
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.2f), engine::ScaleTo::create(0.4f, 1.0f)));
}

void vqLeaveResult()
{
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
    engine::Director::shared()->resume();
}
