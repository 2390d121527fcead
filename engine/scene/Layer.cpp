/*
 * Connects a node to the director's touch and keypad dispatchers while it is in the running tree,
 * and adds a variant filled with one colour. The enabled flags hold what the caller asked for, the
 * registered flags what has been handed to the dispatchers. The enabling setters touch the
 * dispatchers just while the layer runs; otherwise onEnter() and onExit() bring the two sets of
 * flags in line. The callers of registerWithTouchDispatcher() set m_touchRegistered themselves, so
 * an override need not.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create()
{
    Layer* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

Layer::Layer()
{
    // nodeToParentTransform() adds the anchor offset back under this flag, so the position places
    // the bottom-left corner while scale and rotation still act about the centre.
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = {0.5f, 0.5f};
}

Layer::~Layer()
{
    // Normally onExit has unregistered; a layer freed while still registered must not leave a dangling handler.
    if (m_touchRegistered) Director::shared()->getTouchDispatcher().removeDelegate(this);
    if (m_keypadRegistered) Director::shared()->getKeypadDispatcher().removeDelegate(this);
}

bool Layer::init()
{
    setContentSize(Director::shared()->getWinSize());
    return true;
}

// ---- Touch ----

void Layer::setTouchEnabled(bool enabled)
{
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
        m_touchRegistered = true;
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchPriority(int priority)
{
    m_touchPriority = priority;
    // An unregistered layer just stores the number, which registerWithTouchDispatcher() passes on
    // later.
    if (m_touchRegistered) Director::shared()->getTouchDispatcher().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    // The dispatcher keeps the mode of a registration; register again to change it.
    if (m_touchRegistered) {
        unregisterTouch();
        // A virtual call, so a subclass that registers in its own way does so here as well.
        registerWithTouchDispatcher();
        m_touchRegistered = true;
    }
}

void Layer::registerWithTouchDispatcher()
{
    Director::shared()->getTouchDispatcher().addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterTouch()
{
    Director::shared()->getTouchDispatcher().removeDelegate(this);
    m_touchRegistered = false;
}

// ---- Back key ----

void Layer::setKeypadEnabled(bool enabled)
{
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    KeypadDispatcher& keypad = Director::shared()->getKeypadDispatcher();
    if (enabled)
        keypad.addDelegate(this);
    else
        keypad.removeDelegate(this);
    m_keypadRegistered = enabled;
}

// ---- Running tree ----

void Layer::onEnter()
{
    // Registered before the children enter, so the layer's own buttons (same priority, later) answer first.
    if (m_touchEnabled && !m_touchRegistered) {
        registerWithTouchDispatcher();
        m_touchRegistered = true;
    }
    if (m_keypadEnabled && !m_keypadRegistered) {
        Director::shared()->getKeypadDispatcher().addDelegate(this);
        m_keypadRegistered = true;
    }
    Node::onEnter();
}

void Layer::onExit()
{
    // Done before Node::onExit(), which clears isRunning() and lets the children exit: the layer
    // is out of the dispatchers by then.
    if (m_touchRegistered) unregisterTouch();
    if (m_keypadRegistered) {
        Director::shared()->getKeypadDispatcher().removeDelegate(this);
        m_keypadRegistered = false;
    }
    Node::onExit();
}

// ---- LayerColor ----

LayerColor* LayerColor::create()
{
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(Color4B color)
{
    const Size win = Director::shared()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    return autoreleased(layer);
}

bool LayerColor::initWithColor(Color4B color, float width, float height)
{
    // Layer::init() sets the window size, so the requested size has to be set after it.
    if (!Layer::init()) return false;
    m_color = Color3B(color.r, color.g, color.b);
    // Alpha becomes the node's opacity and the rest its tint, so setOpacity() and setColor()
    // change the fill.
    m_opacity = color.a;
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderContext& context)
{
    // The colour is passed here because opacityForChildren() and colorForChildren() put 255 and
    // white into the context, which also applies to this layer's own picture.
    context.drawSolidRect({0, 0, m_contentSize.width, m_contentSize.height}, Color4B(m_color, m_opacity));
}

}   // namespace engine
