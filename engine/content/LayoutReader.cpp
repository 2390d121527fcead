/*
 * Builds a tree of scene nodes from layout text and connects it to the object that owns it. The
 * text becomes a LayoutDocument first; build then walks its entries, asks the library for a loader
 * by class name, and lets that loader make the node and apply its properties. Handlers and members
 * are bound on the way back up, and listeners are told once the tree stands. The path, owner, root
 * and current line of the read are kept in the reader, where loaders and fault messages find them.
 * The value parsers at the top belong to no particular read and can be used on their own.
 */
#include "engine/content/LayoutReader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {

// Cuts at the first comma; a second comma stays in the right half, where parseFloat refuses it, so
// "1,2,3" fails. Blanks before a number pass because strtof skips them, but blanks after one do
// not. The first output may already be written when the second half fails.
bool splitPair(const std::string& text, float& a, float& b)
{
    auto comma = text.find(',');
    return comma != std::string::npos && LayoutReader::parseFloat(text.substr(0, comma), a) &&
           LayoutReader::parseFloat(text.substr(comma + 1), b);
}

// What a layout may ask of a node: generous beside the 800 x 480 canvas, small enough that no
// product of them overflows or asks for more memory than a screen needs.
constexpr float kMaxCoordinate = 100000;   // positions and sizes, in points
constexpr float kMaxAnchor = 1000;         // in fractions of the content size
constexpr float kMaxScale = 1000;
constexpr float kMaxRotation = 100000;   // in degrees

}   // namespace

bool LayoutReader::parseFloat(const std::string& text, float& out)
{
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // Empty text needs its own test, since strtof then stops at the terminating zero just as it
    // does after a full match. The last test is for "inf" and "nan", which strtof accepts as
    // numbers.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool LayoutReader::parseInt(const std::string& text, int& out)
{
    char* end = nullptr;
    errno = 0;
    // Parsed wider than int so that a value just past the range, such as 2147483648, is seen and
    // refused instead of wrapping. "1.5" stops at the point and fails the end test.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = int(value);
    return true;
}

bool LayoutReader::parsePoint(const std::string& text, Vec2& out)
{
    return splitPair(text, out.x, out.y);
}
bool LayoutReader::parseSize(const std::string& text, Size& out)
{
    return splitPair(text, out.width, out.height);
}

// Both bounds are allowed values. parseFloat has already refused NaN, which would pass these
// comparisons, and `out` keeps its old value on failure.
bool LayoutReader::parseFloatIn(const std::string& text, float low, float high, float& out)
{
    float value = 0;
    if (!parseFloat(text, value) || value < low || value > high) return false;
    out = value;
    return true;
}

bool LayoutReader::parsePairIn(const std::string& text, float low, float high, Vec2& out)
{
    // Filled apart from `out`, because splitPair can write x before y turns out to be bad.
    Vec2 pair;
    if (!splitPair(text, pair.x, pair.y) || pair.x < low || pair.x > high || pair.y < low || pair.y > high) return false;
    out = pair;
    return true;
}

bool LayoutReader::parseBool(const std::string& text, bool& out)
{
    if (text == "true") return out = true, true;
    if (text == "false") return out = false, true;
    return false;
}

bool LayoutReader::parseColor(const std::string& text, Color3B& out)
{
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    if (*end != '\0') return false;
    // The casts keep the low eight bits of each shift: "#ff8000" parses to 0xff8000 and gives 255,
    // 128, 0.
    out = {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    return true;
}

// The result tells whether the key is known, not whether its value was good. A bad value is
// reported here and still returns true, leaving that property of the node unchanged; returning
// false would make build log the key as unknown as well.
bool NodeLoader::applyProperty(Node* node, const std::string& key, const std::string& value, LayoutReader& reader)
{
    auto bad = [&](const char* form) {
        reader.reportFault(0, "\"" + key + "\" needs " + form + ", got \"" + value + "\"");
        return true;
    };
    Vec2 point;
    float number = 0;
    int whole = 0;
    bool flag = false;
    Color3B color;
    if (key == "pos")
        return LayoutReader::parsePairIn(value, -kMaxCoordinate, kMaxCoordinate, point) ? (node->setPosition(point), true)
                                                                                        : bad("x,y within 100000");
    if (key == "anchor")
        return LayoutReader::parsePairIn(value, -kMaxAnchor, kMaxAnchor, point) ? (node->setAnchorPoint(point), true)
                                                                                : bad("x,y within 1000");
    if (key == "size")
        return LayoutReader::parsePairIn(value, 0, kMaxCoordinate, point) ? (node->setContentSize({point.x, point.y}), true)
                                                                          : bad("w,h from 0 to 100000");
    if (key == "scale") {
        // The single number is tried first. "2,3" fails there at the comma and is then read as a
        // pair for x and y.
        if (LayoutReader::parseFloatIn(value, -kMaxScale, kMaxScale, number)) return node->setScale(number), true;
        if (LayoutReader::parsePairIn(value, -kMaxScale, kMaxScale, point)) return node->setScaleX(point.x), node->setScaleY(point.y), true;
        return bad("a number or x,y within 1000");
    }
    if (key == "rotation")
        return LayoutReader::parseFloatIn(value, -kMaxRotation, kMaxRotation, number) ? (node->setRotation(number), true)
                                                                                      : bad("degrees within 100000");
    if (key == "visible") return LayoutReader::parseBool(value, flag) ? (node->setVisible(flag), true) : bad("true or false");
    if (key == "opacity") {
        // Checked while still an int: narrowed first, 256 would become 0 and pass.
        if (!LayoutReader::parseInt(value, whole) || whole < 0 || whole > 255) return bad("0 to 255");
        return node->setOpacity(static_cast<unsigned char>(whole)), true;
    }
    if (key == "color") return LayoutReader::parseColor(value, color) ? (node->setColor(color), true) : bad("#rrggbb");
    // Only stored on the node here; build reads it back when it adds the node to its parent.
    if (key == "z") return LayoutReader::parseInt(value, whole) ? (node->setZOrder(whole), true) : bad("a whole number");
    if (key == "tag") return LayoutReader::parseInt(value, whole) ? (node->setTag(whole), true) : bad("a whole number");
    return false;
}

// Takes "touch" and "keypad" when the node really is a Layer, and passes on what it does not
// consume to NodeLoader, so position, scale and the other common keys work for layers too.
bool LayerLoader::applyProperty(Node* node, const std::string& key, const std::string& value, LayoutReader& reader)
{
    auto* layer = dynamic_cast<Layer*>(node);
    bool flag = false;
    if (layer && key == "touch" && LayoutReader::parseBool(value, flag)) return layer->setTouchEnabled(flag), true;
    if (layer && key == "keypad" && LayoutReader::parseBool(value, flag)) return layer->setKeypadEnabled(flag), true;
    return NodeLoader::applyProperty(node, key, value, reader);
}

NodeLoaderLibrary* NodeLoaderLibrary::create()
{
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

void NodeLoaderLibrary::registerLoader(const std::string& className, NodeLoader* loader)
{
    // A second loader under the same name replaces the first, which lets a game put its own loader
    // in place of a default one.
    m_loaders[className] = loader;
}

NodeLoader* NodeLoaderLibrary::loaderFor(const std::string& className) const
{
    auto found = m_loaders.find(className);
    // The pointer is borrowed from the library; null stands for a class name nobody registered.
    return found == m_loaders.end() ? nullptr : found->second.get();
}

namespace {
LayoutReader::TextLookup& textLookup()
{
    // Built on first use, so a hook can be set from another file's static initialiser. The one
    // hook serves all readers.
    static LayoutReader::TextLookup lookup;
    return lookup;
}
}   // namespace

void LayoutReader::setTextLookup(TextLookup lookup)
{
    // Setting an empty function takes the hook away, and textFor then returns the label's own
    // text.
    textLookup() = std::move(lookup);
}

std::string LayoutReader::textFor(const std::string& key, const std::string& text) const
{
    return textLookup() ? textLookup()(m_path, key, text) : text;
}

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library)
{
    auto* reader = new LayoutReader();
    reader->m_library = library;
    reader->autorelease();
    return reader;
}

void LayoutReader::reportFault(int line, const std::string& message) const
{
    // A line of 0 or less stands for the entry being built at the moment.
    log("layout %s:%d: %s", m_path.c_str(), line > 0 ? line : m_currentLine, message.c_str());
}

Node* LayoutReader::read(const std::string& path, Ref* owner)
{
    // The failure is logged here because readFromText is reached only with text in hand.
    auto text = FileUtils::shared().getStringFromFile(path);
    if (!text) {
        log("layout %s: cannot read the file", path.c_str());
        return nullptr;
    }
    return readFromText(*text, path, owner);
}

void LayoutReader::preloadPictures(const std::string& path)
{
    auto text = FileUtils::shared().getStringFromFile(path);
    if (!text) return;
    auto document = LayoutDocument::parse(*text, path);
    if (!document) return;
    // These keys are looked up on all entries whatever their class, since no loader is consulted
    // here.
    static const char* const kPictureKeys[] = {"file", "normal", "pressed", "disabled"};
    // A std::function because the lambda has to call itself for the children; the depth limit of
    // LayoutDocument bounds the recursion.
    std::function<void(const LayoutEntry&)> load = [&](const LayoutEntry& entry) {
        for (const char* key : kPictureKeys)
            if (const std::string* picture = entry.find(key); picture && FileUtils::shared().isFileExist(*picture))
                TextureCache::shared().addImage(*picture);
        for (const LayoutEntry& child : entry.children) load(child);
    };
    load(document->root);
}

// Holds the state of one read. Starting another on this reader from inside a loader would clear
// m_owner and m_root for the rest of the first, so a nested layout needs a reader of its own.
Node* LayoutReader::readFromText(const std::string& text, const std::string& path, Ref* owner)
{
    // Set before anything is built, because reportFault and textFor both use it. It stays set
    // after the read.
    m_path = path;
    auto document = LayoutDocument::parse(text, path);
    if (!document) return nullptr;
    m_owner = owner;
    m_root = nullptr;
    Node* root = build(document->root, nullptr);
    // Has to run before m_owner is cleared, since the owner is told last. Clearing both pointers
    // afterwards keeps the reader from pointing at objects that may be gone by the next read.
    if (root) notifyLoaded(root);
    m_owner = nullptr;
    m_root = nullptr;
    return root;
}

// Makes one node and then its subtree. The order is properties, attachment to the parent,
// children, handler, member, so a node is already in the tree with its children when it is bound.
// A null result below the root is ignored by the caller's loop, and the siblings are still built.
Node* LayoutReader::build(const LayoutEntry& entry, Node* parent)
{
    m_currentLine = entry.line;
    NodeLoader* loader = m_library ? m_library->loaderFor(entry.className) : nullptr;
    if (!loader) {
        reportFault(entry.line, "unknown class \"" + entry.className + "\"" + (parent ? "; its subtree is skipped" : ""));
        return nullptr;
    }
    Node* node = loader->createNode(entry, *this);
    if (!node) {
        reportFault(entry.line, "cannot make a " + entry.className);
        return nullptr;
    }
    // Set before the children are built, as their binding asks the root first whether it is the
    // owner.
    if (!parent) m_root = node;
    // Both names are put aside until the children exist and never reach the loader. They point
    // into the entry, which outlives this call; if a key is repeated, the last value counts.
    const std::string* memberName = nullptr;
    const std::string* handlerName = nullptr;
    for (const auto& [key, value] : entry.properties) {
        m_currentLine = entry.line;
        if (key == "member")
            memberName = &value;
        else if (key == "handler")
            handlerName = &value;
        else if (!loader->applyProperty(node, key, value, *this))
            reportFault(entry.line, "a " + entry.className + " has no property \"" + key + "\"");
    }
    // Comes after the properties so that a "z" among them decides the node's place among its
    // siblings.
    if (parent) parent->addChild(node, node->getZOrder());
    for (const LayoutEntry& child : entry.children) build(child, node);
    // The handler goes first, so a binder that receives the node finds its target already set.
    if (handlerName) bindHandler(entry, node, *handlerName);
    if (memberName) bindMember(entry, node, *memberName);
    return node;
}

// Offers the node to the root if that is a binder, else to the object given to the read. The name
// is stored on the node in either case. With no binder at all nothing is logged, unlike a missing
// handler.
void LayoutReader::bindMember(const LayoutEntry& entry, Node* node, const std::string& memberName)
{
    node->setMemberName(memberName);
    Ref* target = dynamic_cast<LayoutMemberBinder*>(m_root) ? static_cast<Ref*>(m_root) : m_owner;
    auto* binder = dynamic_cast<LayoutMemberBinder*>(target);
    // The root is not offered as a member, not even to an outside owner.
    if (!binder || node == m_root) return;
    if (!binder->bindLayoutMember(target, memberName, node)) reportFault(entry.line, "the owner has no member \"" + memberName + "\"");
}

void LayoutReader::bindHandler(const LayoutEntry& entry, Node* node, const std::string& handlerName)
{
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item) {
        reportFault(entry.line, "only menu items take a handler");
        return;
    }
    // Kept even when no handler is found below, so the item still carries the name from the file.
    item->setSelectorName(handlerName);
    Ref* target = dynamic_cast<LayoutHandlerResolver*>(m_root) ? static_cast<Ref*>(m_root) : m_owner;
    auto* resolver = dynamic_cast<LayoutHandlerResolver*>(target);
    // No resolver and a resolver that does not know the name both end as null, and so in the same
    // fault message.
    MenuHandler handler = resolver ? resolver->resolveMenuHandler(target, handlerName) : nullptr;
    if (!handler) {
        reportFault(entry.line, "the owner has no handler \"" + handlerName + "\"");
        return;
    }
    // The target is the very object that resolved the name, which is the one the member function
    // belongs to.
    item->setTarget(target, handler);
}

// Listeners hear about the load after the whole file is read, deepest first, then the owner.
void LayoutReader::notifyLoaded(Node* root)
{
    // Gathered before any call, so a listener may add or remove children without upsetting the
    // walk. Ptr keeps a listener alive if an earlier one takes it out of the tree.
    std::vector<Ptr<Node>> listeners;
    std::function<void(Node*)> collect = [&](Node* node) {
        // Children go in before their parent: a root A holding B, which holds C, gives C, B, A.
        for (Node* child : node->getChildren()) collect(child);
        if (dynamic_cast<LayoutLoadedListener*>(node)) listeners.emplace_back(node);
    };
    collect(root);
    for (const Ptr<Node>& node : listeners) dynamic_cast<LayoutLoadedListener*>(node.get())->onLayoutLoaded(node.get());
    // The owner receives the root, where the listeners above receive themselves. The comparison
    // avoids a second call when the root was passed as its own owner.
    if (auto* owner = dynamic_cast<LayoutLoadedListener*>(m_owner); owner && m_owner != root) owner->onLayoutLoaded(root);
}

}   // namespace engine
