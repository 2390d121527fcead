#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Texture2D;

// Named frames of sprite sheets. A sheet is an XML property list (formats 1 to 3) whose `frames`
// dictionary maps frame names to rectangles in one texture, named by `metadata`/`textureFileName`
// (beside the sheet) or else the sheet's own path ending in .png. Holds one reference per frame;
// the frames hold their textures, which the texture cache loads.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    static void reset();   // tests: forgets every frame and sheet

    // Loading: true when the sheet's frames are in the cache. A sheet already loaded costs
    // nothing; a malformed one logs one line naming it and adds no frame at all.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    bool addSpriteFramesWithFile(const std::string& plistPath, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);   // replaces a frame of that name
    bool isSheetLoaded(const std::string& plistPath) const;

    // Lookup: null and one log line when no frame has the name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;   // quiet check
    // The frame names a loaded sheet holds, in the sheet's order (empty when it is not loaded).
    std::vector<std::string> spriteFrameNamesOfSheet(const std::string& plistPath) const;

    // Removal (a removed sheet loads again on the next request)
    void removeSpriteFrames();
    void removeUnusedSpriteFrames();   // frames nobody else holds
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plistPath);

private:
    struct State;
    SpriteFrameCache();
    ~SpriteFrameCache();
    bool loadSheet(const std::string& plistPath, const std::string& texturePath, Texture2D* texture);
    std::unique_ptr<State> m_state;
};

}   // namespace engine
