#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "textures/Texture.h"

namespace engine {

// The process-wide cache of textures, keyed by the full path of the image.
class TextureCache {
public:
    struct Info {
        std::string key;
        int pixelsWide = 0;
        int pixelsHigh = 0;
        int bitsPerPixel = 0;
        size_t bytes = 0;
        unsigned references = 0;  // including the cache's own
    };

    static TextureCache* getInstance();
    static void destroyInstance();

    // The cached texture of an image, read on first use. Never null: a missing or unreadable
    // image gives a placeholder texture, which is not cached.
    Texture* addImage(const std::string& path);
    // Caches a texture made in code under a key of its own.
    void addTexture(const std::string& key, Texture* texture);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::vector<Info> getCachedTextureInfo() const;
    size_t getTotalTextureBytes() const;
    size_t getTextureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    std::map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace engine
