/*
 * Turns sprite sheets into named frames and keeps them until they are removed. Loading resolves
 * the sheet's path to a key, parses its bytes, picks a texture path, asks the texture cache for
 * that texture and stores a frame for each new name. Two maps work together: one holds the frames
 * by name, the other records which names each sheet added, so that unloading can find them. Frames
 * added in code share the same set of names.
 */
#include "sprites/SpriteFrameCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/PropertyList.h"
#include "sprites/SpriteSheet.h"
#include "textures/TextureCache.h"

namespace engine {
namespace {

SpriteFrameCache* s_instance = nullptr;

// Keeps the trailing slash, so a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and "icons.plist" gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_instance) s_instance = new SpriteFrameCache();
    return s_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// Loading, the loaded check and removal must all use this key, or a sheet loaded by a short name
// would not be found by its full path. A path that cannot be resolved is its own key.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_sheets.count(sheetKey(plist)) > 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    const std::string key = sheetKey(plist);
    if (m_sheets.count(key)) return true;
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(key);
    if (bytes.empty()) {
        log(LogLevel::Error, "sprite frames: cannot read sheet \"" + plist + "\"");
        return false;
    }
    PropertyList root;
    SpriteSheet sheet;
    std::string error;
    if (!PropertyList::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), root, error) ||
        !SpriteSheet::read(root, sheet, error)) {
        log(LogLevel::Error, "sprite frames: sheet \"" + plist + "\": " + error);
        return false;
    }
    std::string texturePath;
    // A texture named by the caller is used as given, without the sheet's folder in front.
    if (textureFile) {
        texturePath = *textureFile;
    } else if (!sheet.textureFile.empty()) {
        texturePath = folderOf(key) + sheet.textureFile;
    } else {
        // Only the extension changes, so the folder stays: "art/hero.plist" gives "art/hero.png".
        const size_t dot = key.find_last_of('.');
        texturePath = (dot == std::string::npos ? key : key.substr(0, dot)) + ".png";
    }
    Texture* texture = TextureCache::getInstance()->addImage(texturePath);
    // The entry is made only after the sheet has parsed, so a failed load can be tried again. It
    // exists even if every name below is skipped, and that marks the sheet as loaded.
    std::vector<std::string>& added = m_sheets[key];
    for (const SpriteSheet::Frame& f : sheet.frames) {
        // A skipped name is not recorded for this sheet, so unloading the sheet leaves the frame
        // that was there first.
        if (m_frames.count(f.name)) continue;
        m_frames[f.name] = SpriteFrame::createWithTexture(texture, Rect(f.x, f.y, f.width, f.height), f.rotated,
                                                          Vec2(f.offsetX, f.offsetY),
                                                          Size(f.sourceWidth, f.sourceHeight));
        added.push_back(f.name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

std::string SpriteFrameCache::getSpriteFrameName(const SpriteFrame* frame) const {
    // A linear search by object identity: a clone is not found, and a frame cached under several
    // names gives the first in sorted order.
    for (const auto& kv : m_frames) {
        if (kv.second.get() == frame) return kv.first;
    }
    return std::string();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(sheetKey(plist));
    if (it == m_sheets.end()) return;
    // Erasing a name that was already removed on its own does nothing.
    for (const std::string& name : it->second) m_frames.erase(name);
    m_sheets.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // The map's own reference accounts for a count of one.
        if (it->second->getReferenceCount() == 1) {
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

std::vector<std::string> SpriteFrameCache::getSpriteFrameNames() const {
    std::vector<std::string> names;
    for (const auto& kv : m_frames) names.push_back(kv.first);
    return names;
}

}  // namespace engine
