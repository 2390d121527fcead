#pragma once
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// A picture uploaded to the current backend. Owns its backend texture; knows its pixel size even
// on the null backend. Sprites only point at it (and retain it).
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image, const std::string& name);
    Size getContentSize() const { return {float(m_width), float(m_height)}; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    const std::string& getName() const { return m_name; }   // resource path or generated key
    const BackendTexture* getBackendTexture() const { return m_backendTexture.get(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    std::unique_ptr<BackendTexture> m_backendTexture;
};

// Loads each picture once per backend. Holds one reference per texture.
class TextureCache {
public:
    static TextureCache& shared();
    Texture2D* addImage(const std::string& path);   // resolved through FileUtils; null + log on failure
    Texture2D* addImage(const std::string& key, const Image& image);
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    std::size_t size() const;   // pictures held

private:
    struct State;
    TextureCache();
    ~TextureCache();
    std::unique_ptr<State> m_state;
};

}   // namespace engine
