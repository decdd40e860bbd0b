/*
 * Finds files along the search paths and reads, writes, renames and removes them. Relative names
 * are looked up through search(), whose hits and misses are cached under a mutex; methods here
 * that change files or paths purge both caches. A generation number ties each search to the cache
 * state it started from, so an outdated result is not stored. Directories are kept with a trailing
 * slash, so a full path is plain concatenation.
 */
#include "platform/FileUtils.h"

#include "base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

FileUtils* s_instance = nullptr;

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

std::string currentDirectory()
{
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    // If the working directory cannot be read, "./" still gives usable relative paths.
    return ec ? std::string("./") : withSlash(cwd.string());
}

bool isRegularFile(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    if (!s_instance)
        s_instance = new FileUtils();
    return s_instance;
}

void FileUtils::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

FileUtils::FileUtils() : m_resourceRoot(currentDirectory()) {}

// An empty path gives the resource root itself.
std::string FileUtils::resolveDirectory(const std::string& path) const
{
    if (isAbsolutePath(path))
        return withSlash(path);
    return withSlash(m_resourceRoot + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    // A relative root is taken from the working directory, not from the previous root.
    std::string root = isAbsolutePath(path) ? path : currentDirectory() + path;
    // Both roots end in a slash, so only whole components match below: with old root "/a/" and new
    // root "/b/", "/a/res/" becomes "/b/res/" while "/ab/" stays.
    root = withSlash(root);
    // Search paths relative to the old root follow the new one.
    for (std::string& dir : m_searchPaths)
        if (dir.compare(0, m_resourceRoot.size(), m_resourceRoot) == 0)
            dir = root + dir.substr(m_resourceRoot.size());
    m_resourceRoot = root;
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::string dir = resolveDirectory(path);
    // A directory that is already listed keeps its position, even when `front` is set.
    for (const std::string& existing : m_searchPaths)
        if (existing == dir)
            return;
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), dir);
    else
        m_searchPaths.push_back(dir);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.clear();
    for (const std::string& path : paths) {
        std::string dir = resolveDirectory(path);
        // Of duplicates the first is kept, so it decides the priority.
        bool seen = false;
        for (const std::string& existing : m_searchPaths)
            seen = seen || existing == dir;
        if (!seen)
            m_searchPaths.push_back(dir);
    }
    purgeCachedEntries();
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::vector<std::string> result = m_searchPaths;
    bool hasRoot = false;
    for (const std::string& dir : result)
        hasRoot = hasRoot || dir == m_resourceRoot;
    // The root is searched last unless the list already places it; the returned list shows that
    // order while m_searchPaths stays as set.
    if (!hasRoot)
        result.push_back(m_resourceRoot);
    return result;
}

// True means the answer is cached: `full` holds the path, or is empty for a name known to be
// missing. False means the caller has to search, passing on the generation read here.
bool FileUtils::lookUp(const std::string& filename, std::string& full, unsigned& generation) const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    generation = m_cacheGeneration;
    auto it = m_fullPathCache.find(filename);
    if (it != m_fullPathCache.end()) {
        full = it->second;
        return true;
    }
    full.clear();
    return m_missingCache.count(filename) != 0;
}

// Tries the directories in order until `probe` accepts a candidate. `full` is then the accepted
// path, or empty if none was.
bool FileUtils::search(const std::string& filename, unsigned generation, std::string& full,
                       const std::function<bool(const std::string&)>& probe) const
{
    bool found = false;
    bool rootSearched = false;
    for (const std::string& dir : m_searchPaths) {
        rootSearched = rootSearched || dir == m_resourceRoot;
        if ((found = probe(full.assign(dir).append(filename))))
            break;
    }
    if (!found && !rootSearched)
        found = probe(full.assign(m_resourceRoot).append(filename));
    // Locked only now, so the cache is not held during the disk access of the probes.
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // What was searched before a purge is not remembered after it.
    const bool current = generation == m_cacheGeneration;
    if (!found) {
        full.clear();
        if (current)
            m_missingCache.insert(filename);
        return false;
    }
    if (current)
        m_fullPathCache[filename] = full;
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return std::string();
    if (isAbsolutePath(filename))
        return isRegularFile(filename) ? filename : std::string();
    std::string full;
    unsigned generation = 0;
    // A cached miss also returns true and leaves `full` empty, which is this method's answer for a
    // file not found.
    if (!lookUp(filename, full, generation))
        search(filename, generation, full, isRegularFile);
    return full;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    if (path.empty())
        return false;
    struct stat st;
    if (isAbsolutePath(path))
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    // Directories are looked for afresh on each call; the caches hold file look-ups only.
    for (const std::string& dir : getSearchPaths()) {
        std::string candidate = dir + path;
        if (::stat(candidate.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
    }
    return false;
}

long FileUtils::getFileSize(const std::string& filename) const
{
    std::string full = fullPathForFilename(filename);
    struct stat st;
    if (full.empty() || ::stat(full.c_str(), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

namespace {

// Opens a regular file for reading; -1 otherwise (the file's status is in st).
int openRegular(const std::string& path, struct stat& st)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Type and size come from the open descriptor, so they belong to the very file that will be
    // read, even if the name is replaced meanwhile.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

} // namespace

// Replaces `out` with the file's bytes. On failure it returns false and leaves `out` empty; an
// empty file gives true with an empty `out`.
bool FileUtils::readBytes(const std::string& filename, std::string& out) const
{
    out.clear();
    if (filename.empty())
        return false;
    std::string full;
    struct stat st;
    int fd = -1;
    unsigned generation = 0;
    if (isAbsolutePath(filename)) {
        full = filename;
        fd = openRegular(full, st);
    } else if (lookUp(filename, full, generation)) {
        // An empty path is a cached miss: fd stays -1 and nothing is opened.
        if (!full.empty())
            fd = openRegular(full, st);
    } else {
        // Each search path is tried by opening the file there: a name that is missing moves on
        // at once, one that is there is read without being looked up a second time. A file that
        // is there but cannot be opened ends the search, as a look-up would find it.
        search(filename, generation, full, [&](const std::string& candidate) {
            fd = openRegular(candidate, st);
            return fd >= 0 || (errno != ENOENT && errno != ENOTDIR && isRegularFile(candidate));
        });
    }
    if (fd < 0)
        return false;
    ++m_readCount;
    if (m_readObserver)
        m_readObserver(full);
    // Straight into the string, sized by the file plus one byte: a read that fills the file's
    // size ends it, one that finds more (the file grew) goes on to the end. A file that tells
    // no size is read to its end.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    // For a 100-byte file the buffer has 101 bytes: a read of 100 ends the loop without another
    // call, while a read of 101 shows that the file grew, and the buffer doubles to 202.
    out.resize(size > 0 ? size + 1 : 65536);
    std::size_t used = 0;
    bool ok = true;
    while (true) {
        // There must be room before each read, because a request for 0 bytes returns 0 and would
        // look like the end of the file.
        if (used == out.size())
            out.resize(out.size() * 2);
        ssize_t n = ::read(fd, &out[used], out.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file, also for one that shrank below the size told; a negative
        // count is an error.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        used += static_cast<std::size_t>(n);
        if (size > 0 && used == size)
            break;
    }
    ::close(fd);
    out.resize(ok ? used : 0);
    return ok;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string bytes;
    if (!readBytes(filename, bytes))
        return {};
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string text;
    readBytes(filename, text);
    return text;
}

// Writes to a temporary file beside the target and renames it over the target once everything is
// on disk, so a failed write leaves an existing file as it was. The directory must already exist.
bool FileUtils::writeBytes(const char* data, std::size_t size, const std::string& fullPath, bool ownerOnly) const
{
    if (fullPath.empty() || fullPath.back() == '/')
        return false;
    std::string tmp = fullPath + ".tmpXXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, zero-terminated buffer;
    // `name` then holds the real temporary name.
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        logf(LogLevel::Warning, "cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp creates 0600; unless the file is private, give it the usual mode for new files.
    if (!ownerOnly) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // mode 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    bool ok = true;
    std::size_t written = 0;
    // write may take only part of the data, so it goes on from `written`. With size 0 the loop is
    // skipped and an empty file results.
    while (ok && written < size) {
        ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A count of 0 is treated as failure; otherwise the loop could go on without progress.
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so the final name is not given to contents that have
    // yet to reach the disk.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(name.data(), fullPath.c_str()) == 0;
    if (ok)
        purgeCachedEntries();
    if (!ok) {
        logf(LogLevel::Warning, "cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(name.data());
    }
    return ok;
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const
{
    return writeBytes(text.data(), text.size(), fullPath);
}

// The last argument keeps the 0600 mode of mkstemp, so only the owner can read or write the file.
bool FileUtils::writePrivateDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath, true);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty())
        return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    purgeCachedEntries();
    // A directory that already existed counts as success.
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const
{
    if (path.empty())
        return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link to a directory is refused and its target
    // keeps its contents.
    if (!fs::is_directory(fs::symlink_status(path, ec)))
        return false;
    fs::remove_all(path, ec);
    // Purged even after an error, since part of the tree may be gone by then.
    purgeCachedEntries();
    return !ec;
}

bool FileUtils::removeFile(const std::string& path) const
{
    bool ok = ::unlink(path.c_str()) == 0;
    if (ok)
        purgeCachedEntries();
    return ok;
}

bool FileUtils::isInterruptedWrite(const std::string& fileName)
{
    // writeBytes names its temporary file "<target>.tmpXXXXXX" (mkstemp).
    static const std::string kMark = ".tmp";
    constexpr std::size_t kSuffix = 6;
    // At least one character must precede the mark: ".tmpA1b2C3" alone, with 10 characters, is not
    // a match.
    if (fileName.size() <= kMark.size() + kSuffix)
        return false;
    // In "save.dat.tmpA1b2C3", 18 characters long, the mark is expected at 18 - 6 - 4 = 8.
    const std::size_t mark = fileName.size() - kSuffix - kMark.size();
    if (fileName.compare(mark, kMark.size(), kMark) != 0)
        return false;
    for (std::size_t i = fileName.size() - kSuffix; i < fileName.size(); ++i) {
        const char c = fileName[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Walks the directory and its subdirectories. It must not run while writeBytes is working there,
// because a temporary file still in use has the same kind of name. A directory that cannot be
// opened gives 0; an error on the way ends the walk with the count so far.
int FileUtils::removeInterruptedWrites(const std::string& directory) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code kind;
        // is_regular_file follows links, so links have to be excluded separately.
        if (!it->is_regular_file(kind) || it->is_symlink(kind))
            continue;
        if (!isInterruptedWrite(it->path().filename().string()))
            continue;
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
            logf(LogLevel::Info, "removed %s, left by an interrupted write", it->path().c_str());
        }
    }
    if (removed > 0)
        purgeCachedEntries();
    return removed;
}

// An existing file at the new path is replaced, as rename does.
bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const
{
    bool ok = ::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0;
    if (ok)
        purgeCachedEntries();
    return ok;
}

bool FileUtils::renameFile(const std::string& directory, const std::string& oldName,
                           const std::string& newName) const
{
    std::string dir = withSlash(directory);
    return renameFile(dir + oldName, dir + newName);
}

void FileUtils::setWritablePath(const std::string& path)
{
    // An empty path returns to the default, the system's temporary directory.
    m_writablePath = path.empty() ? std::string() : withSlash(path);
    purgeCachedEntries();
}

std::string FileUtils::getWritablePath() const
{
    if (!m_writablePath.empty())
        return m_writablePath;
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return ec ? std::string("/tmp/") : withSlash(tmp.string());
}

void FileUtils::purgeCachedEntries() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_fullPathCache.clear();
    m_missingCache.clear();
    // Raised under the same lock that clears the caches, so a search begun earlier sees a
    // different number and does not store its result.
    ++m_cacheGeneration;
}

} // namespace engine
