/*
 * Builds autoreleased frames that each describe one picture in a texture; an original size lacking
 * a positive width or height falls back to the rectangle's size.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return autoreleased(frame);
}

}   // namespace engine
