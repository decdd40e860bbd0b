#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "sprites/SpriteFrame.h"

namespace engine {

// The process-wide cache of named sprite frames, filled from property-list sheets or in code.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Adds the frames of a sheet; its texture is the sheet's "metadata" texture name, or the
    // sheet's name with ".png", next to the sheet. A sheet already loaded is not read again;
    // a frame name already cached keeps its frame. False (logged) for a missing or bad sheet.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name under which a frame is cached, or "".
    std::string getSpriteFrameName(const SpriteFrame* frame) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames a sheet added, and forgets that it was loaded.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    size_t getSpriteFrameCount() const { return m_frames.size(); }
    std::vector<std::string> getSpriteFrameNames() const;

private:
    SpriteFrameCache() = default;
    std::string sheetKey(const std::string& plist) const;
    bool load(const std::string& plist, const std::string* textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets;  // sheet -> names it added
};

}  // namespace engine
