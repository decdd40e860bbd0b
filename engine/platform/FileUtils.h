#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Files of the package and of the writable path.
//
// A relative name is looked up in each search path in order, then in the resource root.
// Relative search paths are taken under the resource root, absolute ones as they stand, so a
// patch directory put first (addSearchPath(dir, true)) overrides the package.
// Directories in results and getters end with '/'.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Relative roots are taken under the current directory (the default root).
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return m_resourceRoot; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The resolved search order: the search paths, then the resource root.
    std::vector<std::string> getSearchPaths() const;

    // Absolute path of an existing file, or "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    // Name or full path.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // -1 when the file does not exist.
    long getFileSize(const std::string& filename) const;

    // Name or full path; empty on failure.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Atomic: written to a temporary file beside the target, then renamed over it.
    // The directory must exist.
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    // The same, but the file is readable and writable by its owner only (saved credentials).
    bool writePrivateDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;

    // Creates the whole tree; true when the directory exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes the tree (links are removed, never followed).
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Removes what an interrupted atomic write left beside its target ("<name>.tmp" and six
    // letters or digits), in the directory and its subdirectories (links are not followed).
    // Call it before anything writes; the number of files removed.
    int removeInterruptedWrites(const std::string& directory) const;
    // Whether a file name is such a leftover.
    static bool isInterruptedWrite(const std::string& fileName);
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    bool renameFile(const std::string& directory, const std::string& oldName, const std::string& newName) const;

    // Set by the host program (a temporary directory in tests). Until set: the system's
    // temporary directory.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Look-ups of relative names are remembered, found or missing. Writing, removing or renaming
    // a file, making or removing a directory, and changing a search path, the resource root or
    // the writable path forget them; so does this (after files were added or removed under a
    // search path by other means).
    void purgeCachedEntries() const;
    // Files read through getDataFromFile / getStringFromFile (for tests of caching).
    unsigned getReadCount() const { return m_readCount.load(); }
    // Called with the full path of every file read (for measuring tools); empty to stop.
    void setReadObserver(std::function<void(const std::string&)> observer) { m_readObserver = std::move(observer); }

private:
    FileUtils();
    std::string resolveDirectory(const std::string& path) const;
    bool writeBytes(const char* data, std::size_t size, const std::string& fullPath, bool ownerOnly = false) const;
    bool readBytes(const std::string& filename, std::string& out) const;
    // The remembered look-up of a relative name: true with its full path (empty when it is
    // missing) when there is one; the cache's generation either way.
    bool lookUp(const std::string& filename, std::string& full, unsigned& generation) const;
    // Tries the name in the search order until the probe accepts a full path, and remembers the
    // result unless the cache was purged since the generation; the path is left in full.
    bool search(const std::string& filename, unsigned generation, std::string& full,
                const std::function<bool(const std::string&)>& probe) const;

    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths; // resolved, with trailing '/'
    std::string m_writablePath;
    mutable std::mutex m_cacheMutex;
    mutable std::unordered_map<std::string, std::string> m_fullPathCache;
    // Relative names found in no search path, so that asking again costs no system call.
    mutable std::unordered_set<std::string> m_missingCache;
    mutable unsigned m_cacheGeneration = 0; // counts purges

    mutable std::atomic<unsigned> m_readCount{0};
    std::function<void(const std::string&)> m_readObserver;
};

} // namespace engine
