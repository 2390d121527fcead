/*
 * Shows a button as one of up to three child pictures, chosen from the enabled and pressed state.
 * Whenever a picture is replaced or that state changes, updateImagesVisibility() recomputes the
 * choice, so the setters and the state overrides share one rule. The state itself is kept by the
 * base class, which is therefore called first in each override. The variant built from file paths
 * turns each path into a sprite and uses the same slots.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/scene/NodeDescription.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuHandler handler)
{
    MenuItemSprite* item = autoreleased(new MenuItemSprite());
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setTarget(target, handler);
    return item;
}

void MenuItemSprite::replaceImage(Ptr<Node>& slot, Node* image)
{
    // Setting the picture already in the slot returns early, so it is not removed with cleanup and
    // added again.
    if (slot.get() == image) return;
    // The old child is removed while the slot still refers to it; after the assignment below it
    // could no longer be found.
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(m_normal, image);
    // Runs even when the picture is unchanged, so setting the same node again picks up its current
    // size. Null collapses the button to an empty size.
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(m_disabled, image);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Exactly one picture shows: disabled, pressed or normal, falling back to the normal one.
void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = m_normal;
    if (!m_enabled && m_disabled)
        shown = m_disabled;
    else if (m_enabled && m_selected && m_selectedImage)
        shown = m_selectedImage;
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
    // The tint stands in for a missing disabled picture. In every other state the colour goes back
    // to white, so a colour set on the normal picture from outside does not last.
    if (m_normal) m_normal->setColor(!m_enabled && !m_disabled ? kDimmedColor : Color3B::white());
}

void MenuItemSprite::describe(NodeDescription& description) const
{
    MenuItem::describe(description);
    // The normal picture is the fallback when none of the pictures is visible.
    const Node* shown = m_normal;
    for (const Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image && image->isVisible()) shown = image;
    }
    // The picture the player sees is the button's texture in a tree dump.
    if (shown) {
        NodeDescription picture;
        shown->describe(picture);
        if (picture.texture) description.texture = picture.texture;
        if (picture.frame) description.frame = picture.frame;
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath, const std::string& disabledPath,
                                     Ref* target, MenuHandler handler)
{
    MenuItemImage* item = autoreleased(new MenuItemImage());
    item->setNormalImageFile(normalPath);
    item->setSelectedImageFile(selectedPath);
    item->setDisabledImageFile(disabledPath);
    item->setTarget(target, handler);
    return item;
}

void MenuItemImage::setNormalImageFile(const std::string& path)
{
    // An empty path becomes null, which clears the slot without trying to load a file.
    setNormalImage(path.empty() ? nullptr : Sprite::create(path));
}

void MenuItemImage::setSelectedImageFile(const std::string& path)
{
    setSelectedImage(path.empty() ? nullptr : Sprite::create(path));
}

void MenuItemImage::setDisabledImageFile(const std::string& path)
{
    setDisabledImage(path.empty() ? nullptr : Sprite::create(path));
}

}   // namespace engine
