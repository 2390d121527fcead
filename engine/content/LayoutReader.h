#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"
#include "engine/content/LayoutDocument.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class LayoutReader;

// What a layout's owner implements to receive its named members, its button handlers and the news
// that the whole file has been read. The owner is the layout's root node when it implements these
// (a screen reading its own file), else the object passed to LayoutReader::read.
class LayoutMemberBinder {
public:
    virtual ~LayoutMemberBinder() = default;
    // True when the owner took the node under that name; false refuses it (the reader goes on).
    virtual bool bindLayoutMember(Ref* target, const std::string& memberName, Node* node) = 0;
};

class LayoutHandlerResolver {
public:
    virtual ~LayoutHandlerResolver() = default;
    // The member function to call when the button fires; null when the owner has none by that name.
    virtual MenuHandler resolveMenuHandler(Ref* target, const std::string& handlerName) = 0;
};

class LayoutLoadedListener {
public:
    virtual ~LayoutLoadedListener() = default;
    virtual void onLayoutLoaded(Node* node) = 0;   // after the whole file has been read
};

// Makes the nodes of one class name and applies their properties. The default loaders cover the
// engine's own kinds; a game class gets its own loader (usually deriving from LayerLoader or
// NodeLoader and overriding createNode) registered under the game's class name.
class NodeLoader : public Ref {
public:
    virtual Node* createNode(const LayoutEntry& entry, LayoutReader& reader) = 0;
    // Applies one property; false when the key means nothing to this kind of node.
    virtual bool applyProperty(Node* node, const std::string& key, const std::string& value, LayoutReader& reader);
};

class LayerLoader : public NodeLoader {
public:
    bool applyProperty(Node* node, const std::string& key, const std::string& value, LayoutReader& reader) override;
};

// Class name -> loader. Retains its loaders.
class NodeLoaderLibrary : public Ref {
public:
    static NodeLoaderLibrary* create();   // empty
    static NodeLoaderLibrary*
    createWithDefaults();   // Node, Layer, LayerColor, Sprite, Label, LabelBMFont, Menu, MenuItemImage, ParticleSystem
    void registerLoader(const std::string& className, NodeLoader* loader);
    NodeLoader* loaderFor(const std::string& className) const;

private:
    std::map<std::string, Ptr<NodeLoader>> m_loaders;
};

// Reads layout files into node trees. Points at (retains) its library; the owner is only pointed at.
class LayoutReader : public Ref {
public:
    static LayoutReader* create(NodeLoaderLibrary* library);

    // The root node of the file, autoreleased; null (with a log line) when the file is missing or
    // not a layout, or its root class has no loader. Unknown classes below the root are logged and
    // skipped with their subtree; unknown properties are logged and ignored.
    Node* read(const std::string& path, Ref* owner = nullptr);
    Node* readFromText(const std::string& text, const std::string& path, Ref* owner = nullptr);
    // Loads the picture files the layout names (a sprite's "file", an image item's "normal",
    // "pressed" and "disabled") into the texture cache without making a node, so that the screen
    // read later decodes nothing. A picture that is missing is left for that read to report.
    static void preloadPictures(const std::string& path);

    // Where a label with a `key` gets the text it shows: (layout path, key, its own text) -> the
    // text, in whatever language the owner of the hook speaks. Without a hook a label shows its own.
    using TextLookup = std::function<std::string(const std::string& path, const std::string& key, const std::string& text)>;
    static void setTextLookup(TextLookup lookup);
    std::string textFor(const std::string& key, const std::string& text) const;

    // For loaders: the file being read, and a fault about one of its lines.
    const std::string& currentPath() const { return m_path; }
    void reportFault(int line, const std::string& message) const;

    // Property value parsing shared by the loaders; false when the text is not of that form (a
    // number out of its type's range, or not finite, is not of that form either).
    static bool parsePoint(const std::string& text, Vec2& out);
    static bool parseSize(const std::string& text, Size& out);
    static bool parseColor(const std::string& text, Color3B& out);
    static bool parseBool(const std::string& text, bool& out);
    static bool parseFloat(const std::string& text, float& out);
    static bool parseInt(const std::string& text, int& out);
    // The same, and false when a number lies outside [low, high].
    static bool parseFloatIn(const std::string& text, float low, float high, float& out);
    static bool parsePairIn(const std::string& text, float low, float high, Vec2& out);

private:
    Node* build(const LayoutEntry& entry, Node* parent);
    void bindMember(const LayoutEntry& entry, Node* node, const std::string& memberName);
    void bindHandler(const LayoutEntry& entry, Node* node, const std::string& handlerName);
    void notifyLoaded(Node* node);

    Ptr<NodeLoaderLibrary> m_library;
    std::string m_path;
    Ref* m_owner = nullptr;   // during a read: the explicit owner
    Node* m_root = nullptr;   // during a read: the root node, owner of members when it binds them
    int m_currentLine = 0;
};

}   // namespace engine
