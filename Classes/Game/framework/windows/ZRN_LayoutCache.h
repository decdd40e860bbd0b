#ifndef ZRN_FRAMEWORK_ZRN_LAYOUTCACHE_H
#define ZRN_FRAMEWORK_ZRN_LAYOUTCACHE_H

#include <memory>
#include <string>
#include <vector>

// The bytes of every layout file read through the window framework, kept for the life of
// the process and keyed by the name exactly as the caller passed it. Main thread only.
class ZRN_LayoutCache {
public:
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

    // The cached bytes of `file`, or null when it has not been read yet.
    static Bytes find(const std::string& file);
    static void insert(const std::string& file, const Bytes& bytes);
    // Forgets every layout read so far (after patches changed the files behind the names).
    static void clear();
    // Reads `file` through the search paths; null when it is missing or empty.
    static Bytes readFromStorage(const std::string& file);
};

#endif
