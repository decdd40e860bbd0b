#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zrntest {

// Zip archives as bytes, for the stand-in services and the tests.
class StandInZip {
public:
    using Entry = std::pair<std::string, std::string>; // name in the archive, contents

    // Every entry stored as a regular file (deflated), names exactly as given, "../" included.
    static std::string make(const std::vector<Entry>& entries);
    // "config/game_control.xml" with the two versions, the way the client's package holds it.
    static std::string versionFile(const std::string& game, const std::string& resource);
    // A patch: its version file and the other entries.
    static std::string patch(const std::string& game, const std::string& resource,
        const std::vector<Entry>& files = {});
};

} // namespace zrntest
