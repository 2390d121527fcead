#include "battle/fx/VqScreenEdge.h"

#include "data/VqResourcePaths.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

VqScreenEdge* VqScreenEdge::create()
{
    return vqCreate(new VqScreenEdge());
}

bool VqScreenEdge::init()
{
    engine::Sprite* whole = engine::Sprite::create(VqResourcePaths::kHurtEdge);
    if (!whole) return true;   // logged by the sprite: the fight goes on without its edge
    engine::Texture2D* texture = whole->getTexture();
    const engine::Size size = whole->getContentSize();
    const float band = kBand;
    // The strips' rectangles in the picture (y down from its top): top, bottom, left, right.
    const engine::Rect strips[] = {{0, 0, size.width, band},
                                   {0, size.height - band, size.width, band},
                                   {0, band, band, size.height - 2 * band},
                                   {size.width - band, band, band, size.height - 2 * band}};
    for (const engine::Rect& strip : strips) {
        engine::Sprite* piece = engine::Sprite::createWithTexture(texture, strip);
        if (!piece) continue;
        // Where the strip stood in the whole picture, centred on the screen (y up).
        piece->setPosition(400 - size.width / 2 + strip.midX(), 240 + size.height / 2 - strip.midY());
        addChild(piece);
    }
    setOpacity(0);
    return true;
}
