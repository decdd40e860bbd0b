#pragma once

#include <string>

// The directories of downloaded resources under the writable path: "packages/" receives the
// downloads, "external/" the unpacked patches. Main thread.
class ZRN_ExternalResources
{
public:
    static constexpr const char* kPackagesDir = "packages/";
    static constexpr const char* kExternalDir = "external/";

    // Absolute paths ending with '/'; "" when the writable path is not an absolute path.
    static std::string packagesDirectory();
    static std::string externalDirectory();

    // Unpacks an archive into "external/". The archive is checked whole and unpacked apart
    // first, so one that is refused or breaks half-way changes nothing in "external/".
    // False with the reason in `error`.
    static bool unpack(const std::string& archive, std::string& error);
    // Deletes "external/" with everything in it.
    static bool remove();

private:
    static std::string underWritable(const char* directory);
};
