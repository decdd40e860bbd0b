/*
 * Unpacks a zip archive in two passes over its entries. The first normalises and checks every name
 * and type into a list without touching the disk; the second walks the archive again in the same
 * order, pairs each entry with its list element by index, creates the directories and inflates the
 * files. Helpers return an error text, empty on success, which extract turns into a failed
 * ZipResult.
 */
#include "network/ZipExtractor.h"
#include "platform/FileUtils.h"

#include <minizip/unzip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

constexpr unsigned long kHostUnix = 3;
constexpr unsigned long kFileTypeMask = 0170000;
constexpr unsigned long kRegularFile = 0100000;
constexpr unsigned long kDirectory = 0040000;

struct Entry {
    std::string name; // normalised: '/' separators, no empty or "." components
    bool directory = false;
    unsigned long long size = 0;
};

struct ArchiveCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// Returns the refusal reason, or "" and the normalised name in `entry`.
std::string checkEntry(const std::string& raw, const unz_file_info64& info, Entry& entry)
{
    // The name is read by its stored length, so it can hold a zero byte; system calls would cut
    // the path there and use another name than the one checked.
    if (raw.empty() || raw.find('\0') != std::string::npos)
        return "bad entry name";
    // Backslashes become slashes before the checks, so "..\x" is split and refused just like
    // "../x".
    std::string name = raw;
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    if (name[0] == '/')
        return "absolute path";
    if (name.size() >= 2 && name[1] == ':')
        return "absolute path";
    if (info.flag & 1u)
        return "encrypted entry";

    unsigned long type = 0;
    // The high byte of "version made by" names the host system. For Unix the upper 16 bits of the
    // external attributes hold the file mode; for other hosts they are not read and the type stays
    // 0, meaning unknown.
    if ((info.version >> 8) == kHostUnix)
        type = (info.external_fa >> 16) & kFileTypeMask;
    // A symbolic link with mode 0120777 gives type 0120000 and is refused here.
    if (type != 0 && type != kRegularFile && type != kDirectory)
        return "link or special file";

    entry.directory = name.back() == '/' || type == kDirectory;
    entry.size = info.uncompressed_size;
    entry.name.clear();
    std::size_t pos = 0;
    // Rebuilds the name from its components: "a//./b\c" becomes "a/b/c". The last component ends
    // at name.size(), so pos then becomes size + 1 and the loop stops; a trailing slash yields one
    // empty component, which is skipped.
    while (pos <= name.size()) {
        std::size_t end = name.find('/', pos);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(pos, end - pos);
        if (part == "..")
            return "path leaves the target";
        if (!part.empty() && part != ".") {
            if (!entry.name.empty())
                entry.name += '/';
            entry.name += part;
        }
        pos = end + 1;
    }
    // Names such as "./" have nothing left after normalising.
    if (entry.name.empty())
        return "bad entry name";
    return "";
}

// Reads the current entry's name and info; false when the central directory is damaged.
bool currentEntry(void* zip, std::string& name, unz_file_info64& info)
{
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    // The first call only told the length. The extra byte offered to the second lets minizip put
    // its terminating zero on the string's own terminator.
    name.assign(info.size_filename, '\0');
    return unzGetCurrentFileInfo64(
               zip, &info, name.data(), name.size() + 1, nullptr, 0, nullptr, 0) == UNZ_OK;
}

// Creates every directory of `relative` under `root`, refusing to pass through a link
// (the target itself may lie behind one).
bool makeDirectories(const std::string& root, const std::string& relative)
{
    std::string path = root;
    std::size_t pos = 0;
    // An empty `relative`, the parent of a top-level file, creates nothing and succeeds.
    while (pos < relative.size()) {
        std::size_t end = relative.find('/', pos);
        if (end == std::string::npos)
            end = relative.size();
        path += '/';
        path.append(relative, pos, end - pos);
        struct stat st;
        // lstat does not follow links, so a link fails the directory test below even when it
        // points to a directory.
        if (lstat(path.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
        } else if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        pos = end + 1;
    }
    return true;
}

std::string parentOf(const std::string& relative)
{
    std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

// Inflates the current entry into `path`; returns the error or "".
std::string writeEntry(void* zip, const Entry& entry, const std::string& path)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return "cannot read entry";
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces an existing file in one step.
    std::string temp = path + ".unzip";
    // O_NOFOLLOW makes the open fail if the temporary name is already a link, instead of writing
    // through it.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        unzCloseCurrentFile(zip);
        return std::string("cannot create file: ") + std::strerror(errno);
    }
    std::string error;
    unsigned long long written = 0;
    char buffer[16384];
    for (;;) {
        int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
        if (n < 0) {
            error = "corrupt data";
            break;
        }
        if (n == 0)
            break;
        // A short write counts as a failure too; it is not continued.
        if (::write(fd, buffer, static_cast<std::size_t>(n)) != n) {
            error = "cannot write file";
            break;
        }
        written += static_cast<unsigned long long>(n);
    }
    // minizip reports a CRC mismatch only on closing an entry that was read to its end. The byte
    // count is compared as well, against the size from the central directory.
    int closed = unzCloseCurrentFile(zip);
    if (error.empty() && (closed == UNZ_CRCERROR || written != entry.size))
        error = "corrupt data";
    // close can report a write error that was held back, so it is checked before the rename; the
    // descriptor is closed whatever happened earlier.
    if (::close(fd) != 0 && error.empty())
        error = "cannot write file";
    if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        error = "cannot rename file";
    // After an error the partial file is removed; after a success FileUtils must forget look-ups
    // that missed the new file.
    if (!error.empty())
        ::unlink(temp.c_str());
    else
        FileUtils::getInstance()->purgeCachedEntries();
    return error;
}

ZipResult fail(const std::string& error, const std::string& name = "")
{
    ZipResult result;
    result.error = name.empty() ? error : error + ": " + name;
    return result;
}

} // namespace

ZipResult ZipExtractor::extract(const std::string& archivePath, const std::string& targetDirectory)
{
    Archive zip(unzOpen64(archivePath.c_str()));
    if (!zip)
        return fail("not a zip archive or truncated", archivePath);

    std::vector<Entry> entries;
    std::string raw;
    unz_file_info64 info;
    for (int rc = unzGoToFirstFile(zip.get()); rc != UNZ_END_OF_LIST_OF_FILE;
         rc = unzGoToNextFile(zip.get())) {
        // Any code other than OK or end of list refuses the archive, so a damaged directory is not
        // taken for a shorter one.
        if (rc != UNZ_OK || !currentEntry(zip.get(), raw, info))
            return fail("corrupt archive");
        Entry entry;
        std::string refusal = checkEntry(raw, info, entry);
        if (!refusal.empty())
            return fail("refused entry (" + refusal + ")", raw);
        entries.push_back(entry);
    }

    // An empty target means the current directory. Trailing slashes go, but "/" itself is kept.
    std::string root = targetDirectory.empty() ? "." : targetDirectory;
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // The outcome is judged by whether the directory is there, so one that existed before is fine.
    if (!std::filesystem::is_directory(root, ec)) {
        return fail("cannot create the target directory", targetDirectory);
    }

    ZipResult result;
    std::size_t index = 0;
    // A failure in this pass leaves the files already extracted on disk, though the returned
    // result does not list them.
    for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK && index < entries.size();
         rc = unzGoToNextFile(zip.get()), ++index) {
        const Entry& entry = entries[index];
        const std::string dir = entry.directory ? entry.name : parentOf(entry.name);
        if (!makeDirectories(root, dir))
            return fail("cannot create directory", entry.name);
        if (entry.directory)
            continue;
        std::string error = writeEntry(zip.get(), entry, root + "/" + entry.name);
        if (!error.empty())
            return fail(error, entry.name);
        // If a name occurs twice, the later entry replaces the earlier file and the name is listed
        // twice.
        result.files.push_back(entry.name);
    }
    // The second walk ended before it reached all the entries checked in the first.
    if (index != entries.size())
        return fail("corrupt archive");
    result.ok = true;
    return result;
}

} // namespace engine
