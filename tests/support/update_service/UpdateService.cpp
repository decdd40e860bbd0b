/*
 * Answers update checks and serves files through a stub HTTP server. The setters store the notice,
 * package, patches and forced status under m_mutex, and updateInfo() builds each JSON answer from
 * that state under the same lock, so a change made between two checks shows in the second. File
 * bytes do not pass through updateInfo(): serveFile() registers them with the server as fixed
 * replies. compareVersions() decides both whether the package is announced and which patches are
 * listed.
 */
#include "UpdateService.h"

#include <json/value.h>
#include <json/writer.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace zrntest {

namespace {

HttpReply fileReply(const std::string& bytes)
{
    HttpReply reply;
    reply.body = bytes;
    reply.contentType = "application/octet-stream";
    return reply;
}

// The numbers of a dotted version; a part without leading digits counts as 0.
std::vector<unsigned long long> numbers(const std::string& version)
{
    // "1.2b.3" gives {1, 2, 3} and "1.x" gives {1, 0}; an empty string gives no parts at all.
    std::vector<unsigned long long> parts;
    std::stringstream in(version);
    std::string part;
    while (std::getline(in, part, '.')) {
        unsigned long long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9')
                break;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        parts.push_back(value);
    }
    return parts;
}

} // namespace

UpdateService::UpdateService()
{
    // The handler captures this, so the service must stay at its address for as long as the server
    // can call it.
    m_http.on("/update_info", [this](const HttpRecord& request) { return updateInfo(request); });
}

void UpdateService::setNotice(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notice = text;
}

void UpdateService::setPackage(const std::string& version, bool required, const std::string& fileName,
    const std::string& bytes, const std::string& notice)
{
    {
        // The inner braces release the lock before serveFile() enters the server, whose
        // update_info handler takes the same mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_package = Package {version, required, fileName, notice};
    }
    serveFile(fileName, bytes);
}

void UpdateService::addPatch(const StandInPatch& patch)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_patches.push_back(patch);
    }
    // A patch that is not served still stands in the catalogue, so checks go on listing its
    // address.
    if (patch.served)
        serveFile(patch.fileName, patch.bytes);
}

void UpdateService::setRawPatchList(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rawList = text;
}

void UpdateService::setCheckStatus(int status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_checkStatus = status;
}

void UpdateService::serveFile(const std::string& name, const std::string& bytes)
{
    m_http.on("/files/" + name, fileReply(bytes));
}

std::vector<HttpRecord> UpdateService::checks() const
{
    std::vector<HttpRecord> found;
    for (const HttpRecord& record : m_http.requests())
        if (record.path == "/update_info")
            found.push_back(record);
    return found;
}

std::string UpdateService::sha256(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two hex digits and the terminating null that snprintf writes.
    char pair[3];
    for (unsigned i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

int UpdateService::compareVersions(const std::string& a, const std::string& b)
{
    std::vector<unsigned long long> x = numbers(a);
    std::vector<unsigned long long> y = numbers(b);
    // The shorter version is padded with zeros, so "1.2" becomes {1, 2, 0} and equals "1.2.0".
    // Comparing numbers rather than text puts "1.10" after "1.9".
    x.resize(std::max(x.size(), y.size()));
    y.resize(x.size());
    return x < y ? -1 : (y < x ? 1 : 0);
}

HttpReply UpdateService::updateInfo(const HttpRecord& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HttpReply reply;
    // A forced status wins over everything else: neither the package nor the patches are looked
    // at.
    if (m_checkStatus != 0) {
        reply.status = m_checkStatus;
        reply.body = "unavailable";
        reply.contentType = "text/plain";
        return reply;
    }
    Json::Value answer(Json::objectValue);
    answer["content"] = m_notice;
    answer["type"] = "0";
    // With package 1.2.0, a client at 1.1.9 compares as -1 and gets type "1" or "2". A client at
    // 1.2.0 or above keeps type "0", and the version, url and update_notice fields are then
    // absent.
    if (m_package && compareVersions(request.param("cversion"), m_package->version) < 0) {
        answer["type"] = m_package->required ? "1" : "2";
        answer["version"] = m_package->version;
        answer["url"] = fileUrl(m_package->fileName);
        answer["update_notice"] = m_package->notice;
    }
    // The test is whether a raw list was set, not whether it has text: an empty one still replaces
    // the catalogue and still gives resource_result 1.
    const std::string list = m_rawList ? *m_rawList : patchList(request.param("rversion"));
    answer["resource_result"] = m_rawList || !list.empty() ? 1 : 0;
    answer["urllist"] = list;
    Json::StreamWriterBuilder writer;
    reply.body = Json::writeString(writer, answer);
    return reply;
}

// Reads m_patches without locking; updateInfo() already holds m_mutex, and a std::mutex must not
// be locked twice by one thread.
std::string UpdateService::patchList(const std::string& resourceVersion) const
{
    std::string list;
    for (const StandInPatch& patch : m_patches) {
        // A patch for exactly the client's version is skipped too. The rest keep the order in
        // which they were added.
        if (compareVersions(patch.resource, resourceVersion) <= 0)
            continue;
        // A five-byte patch for 1.0.2 gives "1.0.2,1,5,address", then a comma and 64 hex digits if
        // the digest is listed.
        list += patch.resource + ",1," + patch.listedSize.value_or(std::to_string(patch.bytes.size())) + ","
            + fileUrl(patch.fileName);
        if (patch.listDigest)
            list += "," + patch.listedDigest.value_or(sha256(patch.bytes));
        list += "\n";
    }
    return list;
}

} // namespace zrntest
