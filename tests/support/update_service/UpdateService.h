#pragma once

#include "StubHttpServer.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zrntest {

// One resource patch of the stand-in's catalogue.
struct StandInPatch {
    std::string resource;  // the resource version it brings
    std::string fileName;  // served at files/<fileName>
    std::string bytes;     // the archive
    bool listDigest = true; // list its SHA-256 as the fifth field
    // What its list line states instead of the truth, to script a bad list.
    std::optional<std::string> listedSize;
    std::optional<std::string> listedDigest;
    bool served = true; // false: its address answers 404
};

// The update service on 127.0.0.1, answering as the client expects:
//   update_info?package_id&project_id&cversion&rversion&notice_type&src_type
//     {"content": notice, "type": "1" required / "2" offered / "0", "version", "url",
//      "update_notice", "resource_result": 1 when "urllist" follows, "urllist":
//      "resource,1,size,address[,sha256]\n" for every patch newer than rversion}
//   files/<name>   the package and the patch archives
// Versions are compared number by number. Any path can be replaced through http().
class UpdateService {
public:
    UpdateService();

    std::string baseUrl() const { return m_http.baseUrl(); }
    StubHttpServer& http() { return m_http; }
    std::string fileUrl(const std::string& name) const { return baseUrl() + "files/" + name; }

    void setNotice(const std::string& text);
    // Clients older than `version` are required (or offered) the package, served as a file.
    void setPackage(const std::string& version, bool required, const std::string& fileName,
        const std::string& bytes, const std::string& notice);
    void addPatch(const StandInPatch& patch);
    // "urllist" as given, with "resource_result" 1, in place of the catalogue's patches.
    void setRawPatchList(const std::string& text);
    // update_info answers this status with no JSON (0: answers normally).
    void setCheckStatus(int status);
    // Any other file under files/.
    void serveFile(const std::string& name, const std::string& bytes);

    // The update_info requests received so far.
    std::vector<HttpRecord> checks() const;

    static std::string sha256(const std::string& bytes);
    // -1, 0 or 1 as a is older than, equal to or newer than b.
    static int compareVersions(const std::string& a, const std::string& b);

private:
    struct Package {
        std::string version;
        bool required = false;
        std::string fileName;
        std::string notice;
    };

    HttpReply updateInfo(const HttpRecord& request);
    std::string patchList(const std::string& resourceVersion) const;

    mutable std::mutex m_mutex;
    std::string m_notice;
    std::optional<Package> m_package;
    std::vector<StandInPatch> m_patches;
    std::optional<std::string> m_rawList;
    int m_checkStatus = 0;
    StubHttpServer m_http;
};

} // namespace zrntest
