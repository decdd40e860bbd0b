#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// Values made for drawing, by key, dropped when no frame has asked for them for a while
// (textures the game released, texts that changed). A key may hold null: what could not be
// made is not tried again every frame. Lookups take anything the key compares with, so a
// frame that finds what it asks for allocates nothing.
template <class V, class Key = std::string>
class FrameCache {
public:
    explicit FrameCache(unsigned keepFrames = 600) : m_keepFrames(keepFrames) {}

    // True when the key is cached (its value may be null); marks it used.
    template <class K>
    bool lookup(const K& key, V*& value)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        it->second.lastUsed = m_frame;
        value = it->second.value.get();
        return true;
    }
    V* insert(Key key, std::unique_ptr<V> value)
    {
        Entry& e = m_entries[std::move(key)];
        e.value = std::move(value);
        e.lastUsed = m_frame;
        return e.value.get();
    }
    void endFrame()
    {
        ++m_frame;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (m_frame - it->second.lastUsed > m_keepFrames)
                it = m_entries.erase(it);
            else
                ++it;
        }
    }
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::unique_ptr<V> value;
        unsigned long lastUsed = 0;
    };
    std::map<Key, Entry, std::less<>> m_entries;
    unsigned long m_frame = 0;
    unsigned long m_keepFrames;
};

} // namespace engine
