#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/content/LayoutReader.h"
#include "engine/scene/Layer.h"

namespace engine {
class ActionInterval;
class Sprite;
}   // namespace engine

// Shared helpers of the screens read from layout files.
//
//   bool VqHomeUi::bindLayoutMember(Ref*, const std::string& name, Node* node)
//   {
//       return vqBindMember(name, "pStartButton", node, pStartButton, "Classes/menu/VqHomeUi", __LINE__)
//           || vqBindMember(name, "pSignSprite", node, pSignSprite, "Classes/menu/VqHomeUi", __LINE__);
//   }
//   MenuHandler VqHomeUi::resolveMenuHandler(Ref*, const std::string& name)
//   {
//       return vqFindHandler<VqHomeUi>(name, {{"onStartEvent", &VqHomeUi::onStartEvent}});
//   }
//   VQ_SCREEN_LOADER(VqHomeUi);   // after the class: declares VqHomeUiLoader
//   VqHomeUi* VqHomeUi::getInstance()
//   {
//       return vqReadScreen<VqHomeUi, VqHomeUiLoader>("VqHomeUi", "ccb/vq_home_ui.ccbi");
//   }

// Touch priorities: screens and dialogs claim at -128 (their buttons, registered later at the same
// priority, answer first); guides and the locked tip at -130, above everything but the rage
// cut-in, which holds every touch for its three seconds at -131 unless the fight is paused under it
// (the pause dialog is drawn over it and takes its own touches).
constexpr int kVqScreenTouchPriority = -128;
constexpr int kVqGuideTouchPriority = -130;
constexpr int kVqRageCutInTouchPriority = -131;

// The layer claims every touch at `priority` and swallows it: nothing beneath answers.
inline void vqClaimEveryTouch(engine::Layer* layer, int priority = kVqScreenTouchPriority)
{
    layer->setTouchPriority(priority);
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(true);
}

// Binds one layout member when its name is `wanted`: stores the node when it has the kind T, else
// logs an assertion (source file, operation, line) and stores null. Answers whether the name matched.
template <class T>
bool vqBindMember(const std::string& memberName, const char* wanted, engine::Node* node, engine::Ptr<T>& member, const char* source,
                  int line)
{
    if (memberName != wanted) return false;
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) engine::logAssertion("layout member " + memberName + " has the wrong kind", "bindLayoutMember", source, line);
    member = typed;
    return true;
}

// The handler of that name from a screen's table, or null when the screen has none by that name.
template <class Screen>
engine::MenuHandler vqFindHandler(const std::string& handlerName,
                                  std::initializer_list<std::pair<const char*, void (Screen::*)(engine::Ref*)>> handlers)
{
    for (const auto& entry : handlers)
        if (handlerName == entry.first) return engine::menuHandler(entry.second);
    return nullptr;
}

// The loader of a screen class: the reader asks it to make the node named after the class.
template <class Screen>
class VqScreenLoader : public engine::LayerLoader {
public:
    engine::Node* createNode(const engine::LayoutEntry&, engine::LayoutReader&) override { return Screen::create(); }
};

// Declares the named loader class of a screen (VqHomeUiLoader for VqHomeUi) with its loader() factory.
#define VQ_SCREEN_LOADER(Screen)                                                                                                           \
    class Screen##Loader : public VqScreenLoader<Screen> {                                                                                 \
    public:                                                                                                                                \
        static Screen##Loader* loader() { return engine::autoreleased(new Screen##Loader()); }                                             \
    }

// Every game screen class a layout may name, each with its loader, added to a library (the content
// validator reads every layout through it).
void vqRegisterGameLoaders(engine::NodeLoaderLibrary* library);   // in VqMainUi.cpp

// Reads a screen's layout with the engine's default loaders plus the screen's own, and returns the
// new, autoreleased screen. When the file cannot be read, the screen is built without its layout
// (members stay null) so that the caller still gets a working, empty screen. `text`, when given, is
// the file's text already read (a layout built again and again is read from the disk once).
template <class Screen, class Loader = VqScreenLoader<Screen>>
Screen* vqReadScreen(const char* className, const std::string& path, const std::string* text = nullptr)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader(className, engine::autoreleased(new Loader()));
    engine::Ptr<engine::LayoutReader> reader = engine::LayoutReader::create(library);
    engine::Node* root = text ? reader->readFromText(*text, path) : reader->read(path);
    if (auto* screen = dynamic_cast<Screen*>(root)) return screen;
    engine::log("layout %s: root is not a %s, the screen is built without it", path.c_str(), className);
    Screen* screen = Screen::create();
    if (screen) screen->onLayoutLoaded(screen);
    return screen;
}

// For a handler that pops or removes its own screen: keeps the object alive until the end of the
// tick, so that the menu and the touch that called the handler finish on a living node.
inline void vqKeepUntilTickEnds(engine::Ref* object)
{
    object->retain();
    object->autorelease();
}

// An overlay dialog opens as a child of the node it is shown over (nothing happens without one).
inline void vqShowDialog(engine::Node* dialog, engine::Node* parent)
{
    if (dialog && parent) parent->addChild(dialog);
}
