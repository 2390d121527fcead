#pragma once
#include <string>

#include "engine/base/Ptr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A textured quad. Retains its texture and its current frame; anchored at its centre.
class Sprite : public Node {
public:
    static Sprite* create();                          // empty: no texture, size 0
    static Sprite* create(const std::string& path);   // null + log when the picture is missing
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& textureRect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);   // from the frame cache

    // Shows another frame (or whole texture); content size follows the frame's original size.
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return m_frame.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // The part of the texture shown (texture pixels, y down); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    // Mirrors the picture only; children are not flipped.
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }
    void setBlendAdditive(bool additive) { m_additive = additive; }

    void draw(RenderContext& context) override;
    void describe(NodeDescription& description) const override;

protected:
    Sprite();
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    Ptr<Texture2D> m_texture;
    Ptr<SpriteFrame> m_frame;
    Rect m_textureRect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;   // trimmed frames draw shifted inside their original size
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_additive = false;
};

}   // namespace engine
