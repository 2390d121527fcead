#pragma once
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that can take touches and the back key. While it is in the running tree with
// touch enabled it is registered with the director's touch dispatcher (the dispatcher only points
// at it); leaving the tree unregisters it. Placed by its bottom-left corner.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;
    Layer* asLayer() override { return this; }

    // Touch: one targeted handler at the layer's priority, swallowing by default.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // Called on entering the tree (before the children enter) when touch is enabled; screens
    // override it to register at another priority.
    virtual void registerWithTouchDispatcher();

    // Back key
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    void unregisterTouch();

    bool m_touchEnabled = false;
    bool m_touchRegistered = false;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
    bool m_keypadRegistered = false;
};

// A layer filled with one colour: its colour and opacity fill the rectangle and, unlike other
// nodes, are not passed down to its children (a dimmed backdrop does not dim the dialog on it).
class LayerColor : public Layer {
public:
    static LayerColor* create();                // transparent black, full screen
    static LayerColor* create(Color4B color);   // full screen
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color, float width, float height);

    void draw(RenderContext& context) override;

protected:
    LayerColor() = default;
    unsigned char opacityForChildren() const override { return 255; }
    Color3B colorForChildren() const override { return Color3B::white(); }
};

}   // namespace engine
