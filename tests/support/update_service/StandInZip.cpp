/*
 * Builds zip archives through minizip and returns their bytes in a string. make() has minizip
 * write to a temporary file, closes the archive and only then reads the file back. patch() puts a
 * version entry ahead of the given files and hands the list to make(). A failing step of minizip
 * ends in std::runtime_error.
 */
#include "StandInZip.h"

#include <minizip/zip.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zrntest {

namespace {

// minizip writes to a file: a temporary one, read back and removed.
class TemporaryFile {
public:
    TemporaryFile()
    {
        char pattern[] = "/tmp/zrn_standin_zip_XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            throw std::runtime_error("stand-in zip: no temporary file");
        ::close(fd);
        // mkstemp has replaced the X's in the array with the chosen name, so the copy must come
        // after the call.
        m_path = pattern;
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

std::string StandInZip::make(const std::vector<Entry>& entries)
{
    // Declared before the archive so that its destructor removes the file on every way out, throws
    // included.
    TemporaryFile file;
    zipFile zip = zipOpen64(file.path().c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("stand-in zip: cannot create");
    for (const Entry& entry : entries) {
        zip_fileinfo info {};
        info.external_fa = 0100644ul << 16; // a regular file, made on Unix
        // The high byte 3 names Unix as the host system, which tells readers to take the upper 16
        // bits of external_fa as a file mode; the low byte 20 is format version 2.0.
        const unsigned long madeByUnix = (3ul << 8) | 20;
        bool ok = zipOpenNewFileInZip4_64(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                      Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                      0, madeByUnix, 0, 0)
            == ZIP_OK;
        ok = ok
            && zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size())) == ZIP_OK;
        // Closing stands left of && so that it also runs after a failed write, while "ok" keeps
        // the earlier failure.
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
        if (!ok) {
            zipClose(zip, nullptr);
            throw std::runtime_error("stand-in zip: cannot write " + entry.first);
        }
    }
    // zipClose writes the central directory; before it the file is not a complete archive.
    if (zipClose(zip, nullptr) != ZIP_OK)
        throw std::runtime_error("stand-in zip: cannot close");
    std::ifstream in(file.path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string StandInZip::versionFile(const std::string& game, const std::string& resource)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<game_control>\n  <version game=\"" + game + "\" resource=\""
        + resource + "\"/>\n</game_control>\n";
}

std::string StandInZip::patch(const std::string& game, const std::string& resource, const std::vector<Entry>& files)
{
    std::vector<Entry> entries = {{"config/game_control.xml", versionFile(game, resource)}};
    entries.insert(entries.end(), files.begin(), files.end());
    return make(entries);
}

} // namespace zrntest
