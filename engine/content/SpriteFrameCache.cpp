/*
 * Loads sprite sheets from XML property lists and hands out their frames by name. The
 * addSpriteFramesWithFile overloads lead to loadSheet, which parses the whole list into plain
 * records, finds the texture and checks the rectangles against it before it stores a single frame,
 * so a malformed sheet leaves the stored frames as they were. State ties frames to the sheets they
 * came from, under the sheet's full path. Replacing or removing one frame strikes its sheet from
 * the loaded ones, and the next request for that sheet reads it again.
 */
#include "engine/content/SpriteFrameCache.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// The value element that follows <key>name</key> in a property-list dictionary.
const XMLElement* dictValue(const XMLElement* dict, const char* name)
{
    for (const XMLElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const char* text = key->GetText();
        // Only direct children are compared, so a key inside a nested dictionary is not found by
        // mistake. The first of two equal keys counts. The element returned may be of any kind, or
        // null after a last key, and the callers test it.
        if (text && std::strcmp(text, name) == 0) return key->NextSiblingElement();
    }
    return nullptr;
}

bool isDict(const XMLElement* element)
{
    return element && std::strcmp(element->Name(), "dict") == 0;
}

// A property list writes a boolean as an empty <true/> or <false/>, so the tag itself is the
// value. Nothing means neither, which readFrame treats as a fault and not as false.
std::optional<bool> boolValue(const XMLElement* element)
{
    if (!element) return std::nullopt;
    if (std::strcmp(element->Name(), "true") == 0) return true;
    if (std::strcmp(element->Name(), "false") == 0) return false;
    return std::nullopt;
}

std::optional<std::string> stringValue(const XMLElement* element)
{
    if (!element || std::strcmp(element->Name(), "string") != 0) return std::nullopt;
    // GetText gives null for an empty <string/>, which counts here as an empty string and not as a
    // missing one.
    return std::string(element->GetText() ? element->GetText() : "");
}

std::optional<long> integerValue(const XMLElement* element)
{
    if (!element || !element->GetText()) return std::nullopt;
    // Numbers written as real or string are taken too; strtol stops at the point, so a <real> of
    // 2.0 gives 2.
    if (std::strcmp(element->Name(), "integer") != 0 && std::strcmp(element->Name(), "real") != 0 &&
        std::strcmp(element->Name(), "string") != 0)
        return std::nullopt;
    char* end = nullptr;
    long value = std::strtol(element->GetText(), &end, 10);
    // No digit was read at all; without this test such text would pass as 0.
    if (end == element->GetText()) return std::nullopt;
    return value;
}

// Reads exactly `count` numbers from a brace string such as "{{1,2},{3,4}}" or "{5,6}".
std::optional<std::vector<float>> braceNumbers(const XMLElement* element, std::size_t count)
{
    std::optional<std::string> text = stringValue(element);
    // The empty test must come first, since front and back need at least one character.
    if (!text || text->empty() || text->front() != '{' || text->back() != '}') return std::nullopt;
    std::string flat;
    // Blanking the braces leaves a flat comma list: "{{1,2},{3,4}}" becomes "  1,2 , 3,4  ", from
    // which the loop takes 1, 2, 3 and 4. How the braces nest is therefore not checked, only how
    // many numbers there are.
    for (char c : *text) flat += (c == '{' || c == '}') ? ' ' : c;
    std::vector<float> numbers;
    const char* cursor = flat.c_str();
    while (true) {
        char* end = nullptr;
        float value = std::strtof(cursor, &end);
        // Also catches "{}" and a trailing comma as in "{1,2,}", where only blanks are left to
        // read.
        if (end == cursor) return std::nullopt;
        numbers.push_back(value);
        while (*end == ' ') ++end;
        if (*end == '\0') break;
        if (*end != ',') return std::nullopt;
        cursor = end + 1;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// A frame as read from the list, held until the whole sheet has passed its checks. The rectangle
// keeps the upright width and height even when the frame is stored turned.
struct FrameRecord {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

// One frame entry; the keys depend on the sheet format. Empty result names the faulty key.
std::optional<FrameRecord> readFrame(const std::string& name, const XMLElement* entry, long format, std::string& fault)
{
    // Format 3 names its keys differently; formats 1 and 2 share the older names.
    const bool modern = format == 3;
    const char* rectKey = modern ? "textureRect" : "frame";
    const char* offsetKey = modern ? "spriteOffset" : "offset";
    const char* sizeKey = modern ? "spriteSourceSize" : "sourceSize";
    const char* rotatedKey = modern ? "textureRotated" : "rotated";

    FrameRecord record;
    record.name = name;
    auto rect = braceNumbers(dictValue(entry, rectKey), 4);
    if (!rect) {
        fault = rectKey;
        return std::nullopt;
    }
    record.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
    // An empty or negative rectangle is reported under the same key as an unreadable one.
    if (record.rect.size.width <= 0 || record.rect.size.height <= 0) {
        fault = rectKey;
        return std::nullopt;
    }
    // Offset, source size and rotation may be absent, but one that is present and unreadable
    // refuses the frame.
    if (const XMLElement* value = dictValue(entry, offsetKey)) {
        auto offset = braceNumbers(value, 2);
        if (!offset) {
            fault = offsetKey;
            return std::nullopt;
        }
        record.offset = Vec2((*offset)[0], (*offset)[1]);
    }
    // Without a source size the frame counts as untrimmed, as large as its rectangle.
    record.sourceSize = record.rect.size;
    if (const XMLElement* value = dictValue(entry, sizeKey)) {
        auto size = braceNumbers(value, 2);
        if (!size) {
            fault = sizeKey;
            return std::nullopt;
        }
        record.sourceSize = Size((*size)[0], (*size)[1]);
    }
    // In format 1 the rotation key is not looked at, and the frame stays upright.
    if (format >= 2) {
        if (const XMLElement* value = dictValue(entry, rotatedKey)) {
            auto rotated = boolValue(value);
            if (!rotated) {
                fault = rotatedKey;
                return std::nullopt;
            }
            record.rotated = *rotated;
        }
    }
    if (!modern) {
        // Checked for its four numbers but not kept, as nothing in the record uses it.
        if (const XMLElement* value = dictValue(entry, "sourceColorRect"); value && !braceNumbers(value, 4)) {
            fault = "sourceColorRect";
            return std::nullopt;
        }
    }
    return record;
}

bool insideTexture(const FrameRecord& frame, const Texture2D& texture)
{
    // A rotated frame is stored turned a quarter, so its width runs down the texture.
    float width = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    float height = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    // Touching the far edge is allowed. A rotated frame of 60 x 20 at x 100 covers 20 across and
    // 60 down, so it fits a texture 128 wide by ending at 120; upright it would end at 160 and be
    // refused.
    return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 && frame.rect.origin.x + width <= texture.getPixelsWide() &&
           frame.rect.origin.y + height <= texture.getPixelsHigh();
}

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    // Keeps the slash so that a file name can be appended directly: "ui/hud.plist" gives "ui/",
    // and a bare "hud.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Swaps the extension, "ui/hud.plist" to "ui/hud.png"; a path without that exact ending just gets
// ".png" added.
std::string texturePathBeside(const std::string& plistPath)
{
    const std::string extension = ".plist";
    if (plistPath.size() >= extension.size() && plistPath.compare(plistPath.size() - extension.size(), extension.size(), extension) == 0)
        return plistPath.substr(0, plistPath.size() - extension.size()) + ".png";
    return plistPath + ".png";
}

}   // namespace

// Three maps that must change together. A sheet is listed only while the frames it brought are all
// still stored under their names, so being listed means there is no need to load it. Frames of a
// struck sheet stay usable and still name it in sheetOfFrame.
struct SpriteFrameCache::State {
    std::unordered_map<std::string, Ptr<SpriteFrame>> frames;
    std::unordered_map<std::string, std::string> sheetOfFrame;          // frame name -> sheet key
    std::unordered_map<std::string, std::vector<std::string>> sheets;   // sheet key -> frame names

    // sheet is empty for frames added by hand.
    void store(const std::string& name, SpriteFrame* frame, const std::string& sheet)
    {
        Ptr<SpriteFrame> keep(frame);   // it may be the very frame stored under that name
        // Cuts the name's tie to its former sheet before the new frame takes it; otherwise that
        // sheet would still count as complete with a foreign frame in it.
        forgetFrame(name);
        frames[name] = frame;
        if (!sheet.empty()) sheetOfFrame[name] = sheet;
    }

    // Harmless for an unknown name. A frame added by hand has no owner, so its removal strikes no
    // sheet.
    void forgetFrame(const std::string& name)
    {
        frames.erase(name);
        auto owner = sheetOfFrame.find(name);
        if (owner == sheetOfFrame.end()) return;
        // The sheet no longer holds all its frames: the next request loads it again.
        sheets.erase(owner->second);
        // Erased last, because the line before still reads the sheet key through this iterator.
        sheetOfFrame.erase(owner);
    }
};

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::reset()
{
    // Empties the cache but keeps the object, so references from shared() stay valid.
    shared().removeSpriteFrames();
}

SpriteFrameCache::SpriteFrameCache() : m_state(std::make_unique<State>())
{
}

// Defined here because the unique_ptr can destroy State only where its definition is known.
SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath)
{
    return loadSheet(plistPath, {}, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath)
{
    return loadSheet(plistPath, texturePath, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, Texture2D* texture)
{
    // Refused here because loadSheet takes a null texture as a request to find one itself.
    if (!texture) {
        log("sprite sheet %s: no texture given", plistPath.c_str());
        return false;
    }
    return loadSheet(plistPath, {}, texture);
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const
{
    // The full path is the key, so two spellings that resolve to one file count as one sheet.
    return m_state->sheets.count(FileUtils::shared().fullPathForFilename(plistPath)) > 0;
}

// Works in stages: parse, read the records, find the texture, check, store. Only the last stage
// changes the maps, so the earlier returns need no undoing.
bool SpriteFrameCache::loadSheet(const std::string& plistPath, const std::string& texturePath, Texture2D* texture)
{
    const std::string key = FileUtils::shared().fullPathForFilename(plistPath);
    // A loaded sheet is success at once, and a texture or texture path passed this time is not
    // looked at.
    if (m_state->sheets.count(key)) return true;

    if (!FileUtils::shared().isFileExist(plistPath)) {
        log("cannot load sprite sheet: %s", plistPath.c_str());
        return false;
    }
    std::optional<std::string> text = FileUtils::shared().getStringFromFile(plistPath);
    if (!text) return false;

    // Returns false so that a check can log and leave in one statement.
    auto malformed = [&](const std::string& why) {
        log("malformed sprite sheet %s: %s", plistPath.c_str(), why.c_str());
        return false;
    };
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return malformed(document.ErrorStr());
    const XMLElement* plist = document.FirstChildElement("plist");
    const XMLElement* root = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!root) return malformed("no property-list dictionary");
    const XMLElement* framesDict = dictValue(root, "frames");
    if (!isDict(framesDict)) return malformed("no frames dictionary");
    const XMLElement* metadata = dictValue(root, "metadata");
    if (metadata && !isDict(metadata)) return malformed("metadata is not a dictionary");

    // Sheets without metadata are taken to be in the format our art tool writes.
    long format = 2;
    if (metadata) {
        if (const XMLElement* value = dictValue(metadata, "format")) {
            std::optional<long> number = integerValue(value);
            if (!number) return malformed("format is not a number");
            format = *number;
        }
    }
    if (format < 1 || format > 3) return malformed("unsupported format " + std::to_string(format));

    std::vector<FrameRecord> records;
    // Keys and values alternate as siblings, so each turn uses up two elements.
    for (const XMLElement* key = framesDict->FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0) return malformed("frames dictionary holds a stray <" + std::string(key->Name()) + ">");
        std::string name = key->GetText() ? key->GetText() : "";
        const XMLElement* entry = key->NextSiblingElement();
        if (name.empty()) return malformed("a frame without a name");
        // isDict is false for null too, which covers a last key with no value behind it.
        if (!isDict(entry)) return malformed("frame " + name + " is not a dictionary");
        std::string fault;
        std::optional<FrameRecord> record = readFrame(name, entry, format, fault);
        if (!record) return malformed("frame " + name + " has a bad " + fault);
        records.push_back(std::move(*record));
        // Steps onto the value, and the loop's own step then lands on the next key.
        key = entry;
    }

    // The texture given comes first, then the path given, then the name in the metadata, taken
    // relative to the sheet's folder, and last the picture beside the sheet.
    if (!texture) {
        std::string path = texturePath;
        if (path.empty() && metadata) {
            if (std::optional<std::string> file = stringValue(dictValue(metadata, "textureFileName")); file && !file->empty())
                path = folderOf(plistPath) + *file;
        }
        if (path.empty()) path = texturePathBeside(plistPath);
        texture = TextureCache::shared().addImage(path);
        if (!texture) return false;   // the texture cache has logged the path
    }
    // A loop of its own ahead of the storing, so that a bad last frame cannot leave half a sheet
    // behind.
    for (const FrameRecord& record : records) {
        if (!insideTexture(record, *texture)) return malformed("frame " + record.name + " lies outside its texture " + texture->getName());
    }

    std::vector<std::string> names;
    for (const FrameRecord& record : records) {
        SpriteFrame* frame = SpriteFrame::create(texture, record.rect, record.rotated, record.offset, record.sourceSize);
        frame->setName(record.name);
        m_state->store(record.name, frame, key);
        names.push_back(record.name);
    }
    // Must follow the loop: when a sheet is loaded again after losing a frame, or repeats a name,
    // store strikes this very key on the way. A sheet with no frames is listed too, with an empty
    // list.
    m_state->sheets[key] = std::move(names);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // Null is ignored. An empty sheet key marks the frame as added by hand, and a sheet that held
    // the name before must be loaded again to get its own frame back.
    if (frame) m_state->store(name, frame, {});
}

// The frame stays owned by the cache. A miss is logged, so code that only wants to ask should use
// hasSpriteFrame.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = m_state->frames.find(name);
    if (found == m_state->frames.end()) {
        log("no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const
{
    return m_state->frames.count(name) > 0;
}

std::vector<std::string> SpriteFrameCache::spriteFrameNamesOfSheet(const std::string& plistPath) const
{
    auto sheet = m_state->sheets.find(FileUtils::shared().fullPathForFilename(plistPath));
    return sheet == m_state->sheets.end() ? std::vector<std::string>() : sheet->second;
}

void SpriteFrameCache::removeSpriteFrames()
{
    m_state->frames.clear();
    m_state->sheetOfFrame.clear();
    m_state->sheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // Names are gathered first, since forgetFrame erases from the map this loop walks.
    std::vector<std::string> unused;
    for (const auto& [name, frame] : m_state->frames) {
        // One reference is the cache's own, so nobody else holds the frame. Dropping it also
        // strikes its sheet, though frames of that sheet still in use stay stored.
        if (frame->referenceCount() == 1) unused.push_back(name);
    }
    for (const std::string& name : unused) m_state->forgetFrame(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    m_state->forgetFrame(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath)
{
    auto sheet = m_state->sheets.find(FileUtils::shared().fullPathForFilename(plistPath));
    if (sheet == m_state->sheets.end()) return;
    // A copy is needed, as the first forgetFrame erases the sheet entry that holds the list.
    std::vector<std::string> names = sheet->second;
    for (const std::string& name : names) m_state->forgetFrame(name);
}

}   // namespace engine
