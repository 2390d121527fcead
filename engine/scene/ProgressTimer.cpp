/*
 * Draws a cut-out of a sprite's picture whose size follows a percentage. The setters only store
 * clamped values; shownRect() turns them into a rectangle in node space, and draw() maps that
 * rectangle back to the matching texels. The sprite supplies texture, rectangle, mirroring, colour
 * and opacity at draw time, so changes to those show on the next draw, whereas its size is copied
 * only in setSprite().
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/scene/NodeDescription.h"

namespace engine {

namespace {
float clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}
}   // namespace

ProgressTimer::ProgressTimer()
{
    m_anchorPoint = {0.5f, 0.5f};
}

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    timer->setSprite(sprite);
    return autoreleased(timer);
}

// Call this again after the sprite's content size changes, as the copy made here is not refreshed.
// A null sprite empties the timer, and draw() then does nothing.
void ProgressTimer::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(Vec2 midpoint)
{
    m_midpoint = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate)
{
    m_barChangeRate = {clamp01(rate.x), clamp01(rate.y)};
}

Rect ProgressTimer::shownRect() const
{
    // Along an axis with rate 1 the shown extent is the fraction; with rate 0 it is the whole axis.
    const float fraction = m_percentage / 100;
    const Vec2 extent{1 - m_barChangeRate.x + fraction * m_barChangeRate.x, 1 - m_barChangeRate.y + fraction * m_barChangeRate.y};
    // The hidden remainder is split around the midpoint. With width 200, rate (1, 0) and 25
    // percent, the extent is 0.25: midpoint x 0 shows 0..50, and midpoint x 0.5 shows 75..125.
    const Vec2 low{m_midpoint.x * (1 - extent.x), m_midpoint.y * (1 - extent.y)};
    return {low.x * m_contentSize.width, low.y * m_contentSize.height, extent.x * m_contentSize.width, extent.y * m_contentSize.height};
}

void ProgressTimer::draw(RenderContext& context)
{
    // The size test also protects the divisions by the content size below.
    if (!m_sprite || !m_sprite->getTexture() || m_contentSize.width <= 0 || m_contentSize.height <= 0) return;
    const Rect shown = shownRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;

    // Map the shown part (node space, y up) onto the sprite's texture rectangle (y down), mirrored
    // like the sprite.
    const Rect& source = m_sprite->getTextureRect();
    const float sx = source.size.width / m_contentSize.width;
    const float sy = source.size.height / m_contentSize.height;
    float left = shown.minX();
    float top = m_contentSize.height - shown.maxY();
    // In a mirrored picture the shown left end comes from the texture's right end: with width 200,
    // showing 0..50 reads from 150 on.
    if (m_sprite->isFlipX()) left = m_contentSize.width - shown.maxX();
    if (m_sprite->isFlipY()) top = shown.minY();
    const bool rotated = m_sprite->isTextureRectRotated();
    // Width and height stay in the picture's upright orientation even for a rotated frame; only
    // the origin is worked out differently below.
    Rect part{source.minX() + left * sx, source.minY() + top * sy, shown.size.width * sx, shown.size.height * sy};
    if (rotated) {
        // A rotated frame keeps its picture's left edge along the texture's top edge.
        part = {source.minX() + (source.size.height - (top + shown.size.height) * sy), source.minY() + left * sx, shown.size.width * sx,
                shown.size.height * sy};
    }
    const Color4B color(m_sprite->getColor(), m_sprite->getOpacity());
    context.drawTexture(m_sprite->getTexture(), part, shown, color, m_sprite->isFlipX(), m_sprite->isFlipY(), rotated);
}

void ProgressTimer::describe(NodeDescription& description) const
{
    if (m_sprite) m_sprite->describe(description);
}

}   // namespace engine
