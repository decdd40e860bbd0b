#pragma once

#include <string>
#include <vector>

namespace engine {

struct ZipResult {
    bool ok = false;
    std::string error; // empty on success
    std::vector<std::string> files; // entries written, relative to the target
};

// Unpacks zip archives with minizip.
//
// The whole archive is checked before anything is written: an entry that would land outside
// the target (absolute path, drive letter, ".." component), a link or other special file, or
// an encrypted entry refuses the archive. Data that fails to inflate or its CRC check is an
// error. Each file is written to a temporary name and renamed into place once complete.
class ZipExtractor {
public:
    static ZipResult extract(const std::string& archivePath, const std::string& targetDirectory);
};

} // namespace engine
