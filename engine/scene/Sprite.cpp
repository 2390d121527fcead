/*
 * Shows a rectangle of a texture, either set directly or taken from a sprite frame. Texture,
 * frame, rectangle, rotation flag, offset and content size describe one picture together, so the
 * setters replace them as a group where the source changes. draw() then places the rectangle
 * inside the content size, which for a trimmed frame is larger than the picture itself.
 */
#include "engine/scene/Sprite.h"

#include "engine/content/SpriteFrameCache.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/NodeDescription.h"

namespace engine {

Sprite::Sprite()
{
    m_anchorPoint = {0.5f, 0.5f};
}

Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    sprite->initWithTexture(nullptr, {});
    return autoreleased(sprite);
}

Sprite* Sprite::create(const std::string& path)
{
    Texture2D* texture = TextureCache::shared().addImage(path);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture) return nullptr;
    return createWithTexture(texture, {Vec2(), texture->getContentSize()});
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& textureRect)
{
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture, textureRect);
    return autoreleased(sprite);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    sprite->initWithTexture(nullptr, {});
    sprite->setDisplayFrame(frame);
    return autoreleased(sprite);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(frameName));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    m_texture = texture;
    m_frame = nullptr;
    m_textureRect = rect;
    m_rectRotated = rotated;
    m_frameOffset = {};
    setContentSize(rect.size);
    return true;
}

// A null frame is ignored and the current picture stays. The content size comes from the untrimmed
// size, so swapping animation frames with different trims does not shift the sprite.
void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame) return;
    m_frame = frame;
    m_texture = frame->getTexture();
    m_textureRect = frame->getRect();
    m_rectRotated = frame->isRotated();
    m_frameOffset = frame->getOffset();
    setContentSize(frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    if (!frame) return false;
    if (frame == m_frame.get()) return true;
    // Separate frame objects match if they share a texture and rectangle, which also covers a
    // sprite set up without a frame.
    return frame->getTexture() == m_texture.get() && frame->getRect() == m_textureRect;
}

void Sprite::setTexture(Texture2D* texture)
{
    m_texture = texture;
    m_frame = nullptr;
    // An existing rectangle is kept, so a texture with the same layout can be swapped in; only a
    // sprite with an empty rectangle takes the whole new texture.
    if (texture && (m_textureRect.size.width <= 0 || m_textureRect.size.height <= 0)) setTextureRect({Vec2(), texture->getContentSize()});
}

// The rectangle is taken as upright and untrimmed, so rotation and offset from an earlier frame
// are cleared.
void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    m_rectRotated = false;
    m_frameOffset = {};
    setContentSize(rect.size);
}

void Sprite::draw(RenderContext& context)
{
    if (!m_texture) return;
    // A trimmed frame sits inside its original size, shifted by its offset; mirroring mirrors that too.
    const Size picture = m_textureRect.size;
    Vec2 offset = m_frameOffset;
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    // Centres the picture, then shifts it: a 60x40 picture in a 100x80 original with offset (5,
    // -3) lands at (25, 17), or at (15, 17) when flipped in x.
    const Rect quad{(m_contentSize.width - picture.width) / 2 + offset.x, (m_contentSize.height - picture.height) / 2 + offset.y,
                    picture.width, picture.height};
    context.drawTexture(m_texture.get(), m_textureRect, quad, Color4B(255, 255, 255, 255), m_flipX, m_flipY, m_rectRotated,
                        m_additive ? BlendMode::Additive : BlendMode::Alpha);
}

// Fills in only what is present; a frame without a name leaves its field unset.
void Sprite::describe(NodeDescription& description) const
{
    if (m_texture) description.texture = m_texture->getName();
    if (m_frame && !m_frame->getName().empty()) description.frame = m_frame->getName();
}

}   // namespace engine
