#pragma once

#include "account/ZRN_UpdatePatchList.h"
#include "account/ZRN_UpdateResult.h"
#include "framework/tables/ZRN_Singleton.h"

#include "network/CallbackToken.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Downloader;
class HttpClient;
class HttpResponse;
} // namespace engine

class ZRN_JsonAnswer;

// The update check of the start scene: asks the update service whether the package or its
// resources are out of date, downloads patches one at a time into "packages/" and unpacks
// each into "external/", or downloads a new package and has the shell install it. It owns the
// version file "config/game_control.xml" and the search path of downloaded resources: an
// "external/" whose version file is newer than the package's own is searched first, with the
// "texture/" folder inside it, and any other "external/" is deleted. Made and initialised at
// start-up and kept for the process. Main thread: the answer and the downloads arrive there.
class ZRN_UpdateSystem : public ZRN_Singleton<ZRN_UpdateSystem>
{
public:
    static constexpr const char* kVersionFile = "config/game_control.xml";

    // Patches of the run, patches done, bytes of the current download and bytes received.
    using ProgressCallback = std::function<void(size_t count, size_t done, float total, float now)>;
    using CompleteCallback = std::function<void(const ZRN_UpdateResult& result)>;

    ZRN_UpdateSystem();
    ~ZRN_UpdateSystem();

    // readVersionInfo(); true.
    bool init();
    // The game and resource versions of the package's version file, then adjustVersion().
    void readVersionInfo();
    // The two attributes of the first "version" under the first element of the root; false
    // when the file has no element under its root.
    static bool readNativeVersionFile(const std::string& path, std::string& game, std::string& resource);
    // Searches "external/" first when its version file is newer than the package's; deletes it
    // otherwise.
    void adjustVersion();

    // Sends the update request with the SDK object's product name, project id, client version
    // and channel number; the answer goes to recv_update_check.
    void checkUpdate();
    void recv_update_check(engine::HttpClient* client, engine::HttpResponse* response);
    // Downloads the new package, or offers the one downloaded already.
    void goUpdate();
    // Downloads the first pending patch, or ends the run when none is left.
    void goUpdatePatches();
    // Unpacks an archive into "external/"; false when it is refused or cannot be unpacked.
    bool goUncompressPackage(const std::string& archive);
    // Has the shell install the package file, then offers to restart.
    void goInstallPackage(const std::string& path);
    bool lazyInitializeDownloader();

    void successCallback(const std::string& address, const std::string& path, const std::string& customId);
    void errorCallback(const std::string& error);
    void progressCallback(double total, double done, const std::string& address, const std::string& customId);

    // The package update was declined: code 0.
    void cancelUpdate();
    // Downloads again what failed: the package, else the first pending patch. False when
    // there was nothing to retry.
    bool retry();

    const ZRN_UpdateResult& getUpdateResult() const { return m_result; }
    // An empty callback removes the one set.
    void setUpdateComplateCallBack(const CompleteCallback& callback) { m_completeCallback = callback; }
    void setProgressCallBack(const ProgressCallback& callback) { m_progressCallback = callback; }

    const std::string& getGameVersion() const { return m_strGameVersion; }
    const std::string& getResourceVersion() const { return m_strResourceVersion; }
    const ZRN_UpdatePatchList::Patches& getPendingPatches() const { return m_listPatches; }
    // The update service's base address, ending with '/' (a build setting by default).
    void setServiceUrl(const std::string& base) { m_strServiceUrl = base; }
    const std::string& getServiceUrl() const { return m_strServiceUrl; }

private:
    // Sets the code and calls the completion callback when one is set.
    void complete(int code);
    // "packages/" plus the file name of the address; false when the name is unusable or the
    // directory cannot be made.
    bool downloadTarget(const std::string& url, std::string& target) const;
    void download(const std::string& url, const std::string& target, const char* customId);
    // Checks and unpacks the downloaded first pending patch, then goes on with the next.
    void applyPatch(const std::string& path);
    void handleAnswer(const ZRN_JsonAnswer& answer);

    ZRN_UpdateResult m_result;
    std::shared_ptr<engine::Downloader> m_pDownloader;
    ProgressCallback m_progressCallback;
    CompleteCallback m_completeCallback;
    std::string m_strGameVersion;
    std::string m_strResourceVersion;
    ZRN_UpdatePatchList::Patches m_listPatches;
    size_t m_nPatchCount = 0;
    // The resource version of the package itself, which "external/" must exceed.
    std::string m_strPackageResourceVersion;
    // The client version sent with the last request, which the answer's version is compared with.
    std::string m_strClientVersion;
    std::string m_strServiceUrl;
    engine::CallbackToken m_requests;
};
