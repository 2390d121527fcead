#pragma once
#include <string>

#include "data/VqDBManager.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/HeadlessFixture.h"

// Tests over the built content as the game reads it: the registry and the sprite-frame cache
// read afresh for each test, pictures through the file utilities.
class BuiltContentFixture : public HeadlessFixture {
protected:
    BuiltContentFixture() : HeadlessFixture(OUTPOST_RESOURCES) {}
    void SetUp() override
    {
        engine::SpriteFrameCache::reset();
        VqDBManager::reset();
        db = VqDBManager::sharedDBManager();
    }
    void TearDown() override
    {
        VqDBManager::reset();
        engine::SpriteFrameCache::reset();
        HeadlessFixture::TearDown();
    }

    static bool loadImage(const std::string& path, engine::Image& image)
    {
        auto bytes = engine::FileUtils::shared().getFileData(path);
        return bytes && engine::Image::decode(*bytes, path, image);
    }

    VqDBManager* db = nullptr;
};
