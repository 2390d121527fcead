/*
 * Builds frame animations as autoreleased objects; both ways of adding a frame end in
 * addSpriteFrame(), where nulls are dropped.
 */
#include "engine/content/Animation.h"

#include "engine/render/Texture2D.h"

namespace engine {

Animation* Animation::create()
{
    return autoreleased(new Animation());
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    auto* animation = new Animation();
    // A skipped null also shortens getDuration(): three entries with one null at 0.5 s per unit
    // last 1 s.
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return autoreleased(animation);
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) m_frames.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& path)
{
    Texture2D* texture = TextureCache::shared().addImage(path);
    if (!texture) return;
    Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::create(texture, {Vec2(), size}, false, {}, size));
}

}   // namespace engine
