/*
 * Turns decoded pictures into backend textures and holds them by string key, so asking again for a
 * path returns the texture already held. A path passes the key lookup, the file check, reading and
 * decoding before the image overload uploads and stores it. Uploads go to the backend the Director
 * holds at that moment, which ties the cached textures to that backend.
 */
#include "engine/render/Texture2D.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& name)
{
    if (image.empty()) {
        log("cannot make a texture of an empty picture: %s", name.c_str());
        return nullptr;
    }
    std::unique_ptr<BackendTexture> backendTexture = Director::shared()->getRenderBackend().createTexture(image);
    if (!backendTexture) {
        log("cannot upload picture: %s", name.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_name = name;
    texture->m_backendTexture = std::move(backendTexture);
    return autoreleased(texture);
}

struct TextureCache::State {
    std::map<std::string, Ptr<Texture2D>> textures;
};

TextureCache& TextureCache::shared()
{
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : m_state(std::make_unique<State>())
{
}
TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(const std::string& path)
{
    // The key is the path as given, so two spellings of one file are held as two textures.
    if (Texture2D* cached = textureForKey(path)) return cached;
    // Checked first so that a missing picture gives exactly one line.
    if (!FileUtils::shared().isFileExist(path)) {
        log("cannot load picture: %s", path.c_str());
        return nullptr;
    }
    const std::optional<std::vector<uint8_t>> bytes = FileUtils::shared().getFileData(path);
    Image image;
    if (!bytes || !Image::decode(*bytes, path, image)) return nullptr;
    return addImage(path, image);
}

Texture2D* TextureCache::addImage(const std::string& key, const Image& image)
{
    Texture2D* texture = Texture2D::createWithImage(image, key);
    // Stored after a successful upload only, so a failed picture is tried again on the next
    // request. An entry already under the key is replaced and loses the cache's reference.
    if (texture) m_state->textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto found = m_state->textures.find(key);
    return found == m_state->textures.end() ? nullptr : found->second.get();
}

std::size_t TextureCache::size() const
{
    return m_state->textures.size();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = m_state->textures.begin(); it != m_state->textures.end(); ++it) {
        // Matched by pointer, not by name. Erasing invalidates the iterator, so the loop must end
        // here.
        if (it->second.get() == texture) {
            m_state->textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeAllTextures()
{
    m_state->textures.clear();
}

}   // namespace engine
