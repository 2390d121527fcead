// The loaders of the engine's own node kinds, which every layout may use by class name.
#include <functional>

#include "engine/content/LayoutReader.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace engine {

namespace {

// Returns a reference to the entry's value or to fallback itself. A fallback built from a literal
// dies at the end of the calling expression, so copy the result or pass a named string if it is
// needed longer.
const std::string& valueOr(const LayoutEntry& entry, const std::string& key, const std::string& fallback)
{
    const std::string* value = entry.find(key);
    return value ? *value : fallback;
}

// A loader made of a creation function and the extra keys that creation consumed.
class SimpleLoader : public NodeLoader {
public:
    using Factory = std::function<Node*(const LayoutEntry&, LayoutReader&)>;
    using Extra = std::function<bool(Node*, const std::string&, const std::string&, LayoutReader&)>;
    // The key pointers are stored without copying their text, so they must outlive the loader, as
    // string literals do.
    SimpleLoader(Factory factory, std::initializer_list<const char*> creationKeys, Extra extra = nullptr)
        : m_factory(std::move(factory)), m_creationKeys(creationKeys), m_extra(std::move(extra))
    {
    }

    Node* createNode(const LayoutEntry& entry, LayoutReader& reader) override { return m_factory(entry, reader); }
    bool applyProperty(Node* node, const std::string& key, const std::string& value, LayoutReader& reader) override
    {
        // Creation has already used these keys. Answering true keeps them from reaching the base
        // loader, even when creation found their value bad and reported it.
        for (const char* k : m_creationKeys)
            if (key == k) return true;
        // False from the extra handler means not handled, and the base loader then gets the key.
        // That covers shared node properties as well as known keys whose value did not parse.
        if (m_extra && m_extra(node, key, value, reader)) return true;
        return NodeLoader::applyProperty(node, key, value, reader);
    }

private:
    Factory m_factory;
    std::vector<const char*> m_creationKeys;
    Extra m_extra;
};

// Derives from LayerLoader, so its properties go through that class rather than through
// SimpleLoader.
class PlainLayerLoader : public LayerLoader {
public:
    Node* createNode(const LayoutEntry&, LayoutReader&) override { return Layer::create(); }
};

class LayerColorLoader : public LayerLoader {
public:
    // Starts as opaque black until properties change it.
    Node* createNode(const LayoutEntry&, LayoutReader&) override { return LayerColor::create(Color4B{0, 0, 0, 255}); }
};

// A sprite from a picture file, or from a frame of a sheet ("frame" with its "plist"). A missing
// picture leaves an empty sprite so that the screen still gets its member.
Node* createSprite(const LayoutEntry& entry, LayoutReader& reader)
{
    // Named because file and frame may refer to it for the rest of the function; a temporary would
    // leave them dangling.
    const std::string none;
    const std::string& file = valueOr(entry, "file", none);
    const std::string& frame = valueOr(entry, "frame", none);
    Sprite* sprite = nullptr;
    // A frame name wins when both frame and file are given, and file is then ignored.
    if (!frame.empty()) {
        // The sheet has to be loaded before the lookup by frame name. Without plist, the frame
        // must already be in the cache.
        if (const std::string* plist = entry.find("plist")) SpriteFrameCache::shared().addSpriteFramesWithFile(*plist);
        sprite = Sprite::createWithSpriteFrameName(frame);
    } else if (!file.empty()) {
        sprite = Sprite::create(file);
    }
    if (!sprite) {
        // An entry that names no picture is legal and gives an empty sprite without a fault.
        if (!file.empty() || !frame.empty())
            reader.reportFault(entry.line, "picture \"" + (frame.empty() ? file : frame) + "\" is missing");
        sprite = Sprite::create();
    }
    return sprite;
}

bool spriteExtra(Node* node, const std::string& key, const std::string& value, LayoutReader&)
{
    // The cast relies on registration pairing this handler with createSprite, whose results are
    // sprites.
    auto* sprite = static_cast<Sprite*>(node);
    bool flag = false;
    // The comma runs the setter and then returns true. A value that is not a boolean falls through
    // to the final false.
    if (key == "flipX" && LayoutReader::parseBool(value, flag)) return sprite->setFlipX(flag), true;
    if (key == "flipY" && LayoutReader::parseBool(value, flag)) return sprite->setFlipY(flag), true;
    if (key == "additive" && LayoutReader::parseBool(value, flag)) return sprite->setBlendAdditive(flag), true;
    return false;
}

// All label keys are used here and listed as creation keys at registration, so bad values have to
// be reported in this function; SimpleLoader will just skip them later.
Node* createLabel(const LayoutEntry& entry, LayoutReader& reader)
{
    float fontSize = 20;
    if (const std::string* size = entry.find("fontSize"); size && !LayoutReader::parseFloatIn(*size, 1, Label::kMaxFontSize, fontSize))
        reader.reportFault(entry.line,
                           "\"fontSize\" needs a number from 1 to " + std::to_string(int(Label::kMaxFontSize)) + ", got \"" + *size + "\"");
    Size box;
    if (const std::string* dimensions = entry.find("dimensions")) {
        // Parsed into a separate pair so that box changes only when both numbers are accepted.
        Vec2 pair;
        if (LayoutReader::parsePairIn(*dimensions, 0, Label::kMaxDimension, pair))
            box = {pair.x, pair.y};
        else
            reader.reportFault(entry.line, "\"dimensions\" needs w,h from 0 to " + std::to_string(int(Label::kMaxDimension)) + ", got \"" +
                                               *dimensions + "\"");
    }
    // Copied into a string, because the fallback made from the literal is gone after this
    // statement.
    std::string text = valueOr(entry, "text", "");
    // With a key, the reader supplies the text and also receives the literal one, so both may be
    // given together.
    if (const std::string* key = entry.find("key")) text = reader.textFor(*key, text);
    Label* label = Label::create(text, valueOr(entry, "font", "Arial"), fontSize, box);
    if (!label) return nullptr;
    // An unknown word is reported, but the label is still returned with the alignment it was
    // created with.
    if (const std::string* align = entry.find("align")) {
        if (*align == "left")
            label->setHorizontalAlignment(TextAlignment::Left);
        else if (*align == "center")
            label->setHorizontalAlignment(TextAlignment::Center);
        else if (*align == "right")
            label->setHorizontalAlignment(TextAlignment::Right);
        else
            reader.reportFault(entry.line, "\"align\" is left, center or right");
    }
    return label;
}

Node* createBitmapLabel(const LayoutEntry& entry, LayoutReader& reader)
{
    // The font file is required, while missing text gives an empty label text.
    const std::string* fnt = entry.find("fnt");
    if (!fnt) {
        reader.reportFault(entry.line, "a LabelBMFont needs fnt=FILE");
        return nullptr;
    }
    return LabelBMFont::create(valueOr(entry, "text", ""), *fnt);
}

Node* createMenu(const LayoutEntry&, LayoutReader&)
{
    return Menu::create();
}

bool menuExtra(Node* node, const std::string& key, const std::string& value, LayoutReader&)
{
    // Valid because this handler is registered together with createMenu.
    auto* menu = static_cast<Menu*>(node);
    int priority = 0;
    bool flag = false;
    // Handled only if the value parses as an integer; otherwise the key goes on to the base
    // loader.
    if (key == "touchPriority" && LayoutReader::parseInt(value, priority)) return menu->setTouchPriority(priority), true;
    if (key == "enabled" && LayoutReader::parseBool(value, flag)) return menu->setEnabled(flag), true;
    return false;
}

// Pictures of a button: the normal one is required, pressed and disabled are optional.
Node* createMenuItemImage(const LayoutEntry& entry, LayoutReader& reader)
{
    const std::string* normal = entry.find("normal");
    if (!normal) {
        reader.reportFault(entry.line, "a MenuItemImage needs normal=FILE");
        return nullptr;
    }
    // Absent optional pictures are passed as empty names.
    MenuItemImage* item = MenuItemImage::create(*normal, valueOr(entry, "pressed", ""), valueOr(entry, "disabled", ""));
    // A missing picture gives null here, unlike createSprite, which falls back to an empty node.
    if (!item) reader.reportFault(entry.line, "button picture \"" + *normal + "\" is missing");
    return item;
}

bool menuItemExtra(Node* node, const std::string& key, const std::string& value, LayoutReader&)
{
    bool flag = false;
    // Casting to the base MenuItem is enough, since enabling is all this handler changes.
    if (key == "enabled" && LayoutReader::parseBool(value, flag)) return static_cast<MenuItem*>(node)->setEnabled(flag), true;
    return false;
}

// One of the engine's stock emitters, chosen by "preset"; it starts emitting at once.
Node* createParticleSystem(const LayoutEntry& entry, LayoutReader& reader)
{
    // A missing preset and an unknown one end in the same fault and a null node.
    const std::string* preset = entry.find("preset");
    if (preset && *preset == "fire") return ParticleFire::create();
    if (preset && *preset == "sparkle") return ParticleSparkle::create();
    reader.reportFault(entry.line, "a ParticleSystem needs preset=fire or preset=sparkle");
    return nullptr;
}

// The creator's reference goes to the pool, so past the next drain the loader lives on references
// taken by others, such as the library. Arguments are deduced, and a bare brace list cannot be,
// which is why registrations spell out std::initializer_list.
template <class Loader, class... Args>
NodeLoader* make(Args&&... args)
{
    auto* loader = new Loader(std::forward<Args>(args)...);
    loader->autorelease();
    return loader;
}

}   // namespace

NodeLoaderLibrary* NodeLoaderLibrary::createWithDefaults()
{
    // Names registered here are the class names a layout line starts with. Each key that a factory
    // reads must also stand in its creation list, or it would later be applied as an ordinary
    // property.
    NodeLoaderLibrary* library = create();
    // No creation keys and no extra handler, so properties go straight to the base loader.
    library->registerLoader(
        "Node", make<SimpleLoader>([](const LayoutEntry&, LayoutReader&) { return Node::create(); }, std::initializer_list<const char*>{}));
    library->registerLoader("Layer", make<PlainLayerLoader>());
    library->registerLoader("LayerColor", make<LayerColorLoader>());
    library->registerLoader("Sprite",
                            make<SimpleLoader>(createSprite, std::initializer_list<const char*>{"file", "frame", "plist"}, spriteExtra));
    library->registerLoader("Label", make<SimpleLoader>(createLabel, std::initializer_list<const char*>{"text", "key", "font", "fontSize",
                                                                                                        "dimensions", "align"}));
    library->registerLoader("LabelBMFont", make<SimpleLoader>(createBitmapLabel, std::initializer_list<const char*>{"text", "fnt"}));
    // The list is empty because creation reads nothing; touchPriority and enabled are applied
    // afterwards by menuExtra.
    library->registerLoader("Menu", make<SimpleLoader>(createMenu, std::initializer_list<const char*>{}, menuExtra));
    library->registerLoader(
        "MenuItemImage",
        make<SimpleLoader>(createMenuItemImage, std::initializer_list<const char*>{"normal", "pressed", "disabled"}, menuItemExtra));
    library->registerLoader("ParticleSystem", make<SimpleLoader>(createParticleSystem, std::initializer_list<const char*>{"preset"}));
    return library;
}

}   // namespace engine
