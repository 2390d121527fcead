#pragma once
#include "engine/ui/MenuItem.h"

namespace engine {

// A button drawn with up to three pictures: normal, pressed (selected) and disabled. The pictures
// are its children (anchored at its bottom-left corner); its size is the normal picture's. Without
// a pressed picture it stays normal when pressed; without a disabled picture the normal one is
// shown darker while disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Ref* target = nullptr,
                                  MenuHandler handler = nullptr);
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target, void (T::*handler)(Ref*))
    {
        return create(normal, selected, disabled, static_cast<Ref*>(target), menuHandler(handler));
    }

    // Pictures
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void describe(NodeDescription& description) const override;

    static constexpr Color3B kDimmedColor{128, 128, 128};

protected:
    MenuItemSprite() = default;
    // Each replaces the previous picture; null removes it.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    void replaceImage(Ptr<Node>& slot, Node* image);
    void updateImagesVisibility();

    // Also children of this item; the slots say which child plays which part.
    Ptr<Node> m_normal;
    Ptr<Node> m_selectedImage;
    Ptr<Node> m_disabled;
};

// A MenuItemSprite whose pictures are read from files. A missing picture logs its path and is left
// out; the item still exists (without a normal picture it has no size and cannot be pressed).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath, const std::string& disabledPath = "",
                                 Ref* target = nullptr, MenuHandler handler = nullptr);
    template <class T>
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath, const std::string& disabledPath, T* target,
                                 void (T::*handler)(Ref*))
    {
        return create(normalPath, selectedPath, disabledPath, static_cast<Ref*>(target), menuHandler(handler));
    }

protected:
    MenuItemImage() = default;
    void setNormalImageFile(const std::string& path);
    void setSelectedImageFile(const std::string& path);
    void setDisabledImageFile(const std::string& path);
};

}   // namespace engine
