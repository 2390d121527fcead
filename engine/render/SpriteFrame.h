#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One picture inside a texture: the rectangle it occupies (texture pixels, y down, the picture's
// own width and height), whether it is stored rotated (turned a quarter clockwise, so it covers
// rect.height x rect.width texels), the trimmed offset (y up) and the untrimmed source size.
// Retains its texture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false, Vec2 offset = {}, Size originalSize = {});
    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Vec2 getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }
    // The name it has in the sprite-frame cache (empty for frames made by hand); shown by tree dumps.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    Ptr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

}   // namespace engine
