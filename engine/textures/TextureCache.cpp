/*
 * Shares textures by key, so that repeated requests for a readable image give the same object
 * while it stays cached. Loaded images are stored under their full path, and textures added in
 * code under whatever key the caller chose. The map holds a reference to each texture and hands
 * out plain pointers, so removing an entry drops only the cache's own reference.
 */
#include "textures/TextureCache.h"

#include "platform/FileUtils.h"

namespace engine {
namespace {

TextureCache* s_instance = nullptr;

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string TextureCache::keyFor(const std::string& path) const {
    // An exact match comes first, so that keys which are not file names can be found without a
    // path lookup.
    if (m_textures.count(path)) return path;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return Texture::createPlaceholder(path);
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // No such file, but the name may be a key given to addTexture.
    if (full.empty()) {
        auto it = m_textures.find(path);
        if (it != m_textures.end()) return it->second.get();
        return Texture::createWithImageFile(path);  // logs and gives a placeholder
    }
    auto it = m_textures.find(full);
    if (it != m_textures.end()) return it->second.get();
    Texture* texture = Texture::createWithImageFile(full);
    // Placeholders are not stored, so an image that was unreadable is tried again on the next
    // request.
    if (!texture->isPlaceholder()) m_textures[full] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) m_textures[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        // Only the first matching entry goes; the same texture under another key stays cached.
        if (it->second.get() == texture) {
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(keyFor(key)); }

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of one means that only this map holds the texture. Erasing returns the next
        // iterator, so the loop advances by hand only when it keeps an entry.
        if (it->second->getReferenceCount() == 1) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

std::vector<TextureCache::Info> TextureCache::getCachedTextureInfo() const {
    std::vector<Info> out;
    for (const auto& kv : m_textures) {
        const Texture* t = kv.second.get();
        // The reported reference count includes the cache's own reference.
        out.push_back({kv.first, t->getPixelsWide(), t->getPixelsHigh(), t->getBitsPerPixel(), t->getMemoryBytes(),
                       t->getReferenceCount()});
    }
    return out;
}

size_t TextureCache::getTotalTextureBytes() const {
    size_t total = 0;
    for (const auto& kv : m_textures) total += kv.second->getMemoryBytes();
    return total;
}

}  // namespace engine
