/*
 * Runs the update check from the request to the installed result. The constructor and init set the
 * service address and the local versions; checkUpdate sends them, and handleAnswer chooses between
 * a new package, a list of resource patches and nothing to do. Patches are fetched and unpacked
 * one at a time, with goUpdatePatches and applyPatch calling each other through the downloader
 * until the list is empty. m_result and m_listPatches carry the state between these steps, which
 * run from dialogs and callbacks, and retry resumes from them. Outcomes are handed over through
 * complete().
 */
#include "account/ZRN_UpdateSystem.h"

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_DownloadFileName.h"
#include "account/ZRN_ExternalResources.h"
#include "account/ZRN_HttpQuery.h"
#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_VersionNumber.h"
#include "framework/app/ZRN_ServiceAddresses.h"
#include "framework/windows/ZRN_LayoutCache.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/tables/ZRN_XmlFile.h"

#include "base/Log.h"
#include "network/Downloader.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr const char* kTitleUpdate = "更新";
constexpr const char* kTitleNotice = "提示";
// These travel with a download as its identifier and come back in successCallback, where they
// decide between installing and unpacking.
constexpr const char* kCustomPackage = "apk";
constexpr const char* kCustomPatch = "zip";

void logInfo(const std::string& text)
{
    engine::log(engine::LogLevel::Info, "update: " + text);
}

void logWarning(const std::string& text)
{
    engine::log(engine::LogLevel::Warning, "update: " + text);
}

// The search paths without "external/" and the folders inside it.
std::vector<std::string> pathsWithoutExternal(const std::string& external)
{
    // Without the test for an empty directory the prefix comparison would cover zero characters,
    // match each path and drop them all.
    std::vector<std::string> kept;
    for (const std::string& path : engine::FileUtils::getInstance()->getSearchPaths())
        if (external.empty() || path.compare(0, external.size(), external) != 0)
            kept.push_back(path);
    return kept;
}
} // namespace

ZRN_UpdateSystem::ZRN_UpdateSystem()
    : m_strServiceUrl(ZRN_ServiceAddresses::updateService())
{
}

ZRN_UpdateSystem::~ZRN_UpdateSystem() = default;

// Has to run before checkUpdate, which sends the resource version found here. An unreadable
// version file is only logged and does not make this fail.
bool ZRN_UpdateSystem::init()
{
    readVersionInfo();
    return true;
}

void ZRN_UpdateSystem::readVersionInfo()
{
    // The package's own file, not one of "external/" searched first by an earlier run.
    engine::FileUtils::getInstance()->setSearchPaths(pathsWithoutExternal(ZRN_ExternalResources::externalDirectory()));
    if (!readNativeVersionFile(kVersionFile, m_strGameVersion, m_strResourceVersion))
        logWarning(std::string("the package has no readable ") + kVersionFile);
    // Must be stored before adjustVersion, which compares the downloaded resources with it and
    // falls back to it.
    m_strPackageResourceVersion = m_strResourceVersion;
    adjustVersion();
}

// Returns false when the document cannot be read or its root has no child element. Otherwise it
// returns true, even if no attribute was found, and values that are missing leave the caller's
// strings as they were. With several "version" elements the last value of an attribute wins.
bool ZRN_UpdateSystem::readNativeVersionFile(const std::string& path, std::string& game, std::string& resource)
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    const tinyxml2::XMLElement* first = root ? root->FirstChildElement() : nullptr;
    if (!first)
        return false;
    // The first child may have another name, hence the check inside the loop; after it,
    // NextSiblingElement visits only "version" elements.
    for (const tinyxml2::XMLElement* e = first; e; e = e->NextSiblingElement("version"))
    {
        if (!tinyxml2::XMLUtil::StringEqual(e->Name(), "version"))
            continue;
        if (const char* value = e->Attribute("game"))
            game = value;
        if (const char* value = e->Attribute("resource"))
            resource = value;
    }
    return true;
}

// Decides whether the downloaded resources or the package's own are used, and sets the search
// paths and the resource version to match. Runs at start and again once the last patch is
// unpacked.
void ZRN_UpdateSystem::adjustVersion()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string external = ZRN_ExternalResources::externalDirectory();
    const std::vector<std::string> kept = pathsWithoutExternal(external);
    // Back to the package's version first, so that the paths below that do not accept the
    // downloaded resources leave the right value.
    m_strResourceVersion = m_strPackageResourceVersion;
    if (external.empty() || !files->isDirectoryExist(external))
    {
        files->setSearchPaths(kept);
        return;
    }
    std::string game;
    std::string resource;
    // The directory is joined without a slash, so it has to end with one. Downloaded resources
    // must be strictly newer: with "1.4" on both sides, or without a readable version file, they
    // are deleted below.
    if (readNativeVersionFile(external + kVersionFile, game, resource) &&
        ZRN_VersionNumber::compare(resource, m_strPackageResourceVersion) > 0)
    {
        // Earlier paths win the search, so downloaded files stand in for package files of the same
        // name, with the texture folder first.
        std::vector<std::string> paths = {external + "texture/", external};
        paths.insert(paths.end(), kept.begin(), kept.end());
        files->setSearchPaths(paths);
        m_strResourceVersion = resource;
        logInfo("downloaded resources " + resource + " in use");
        return;
    }
    // The external folders leave the search paths before they are deleted, so no lookup is
    // directed at a folder that is going away.
    files->setSearchPaths(kept);
    ZRN_ExternalResources::remove();
    logInfo("downloaded resources not newer than the package's, deleted");
}

void ZRN_UpdateSystem::checkUpdate()
{
    // Clears the address and notice of an earlier check; otherwise retry could go back to a
    // package from that one.
    m_result = ZRN_UpdateResult();
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    // Kept because handleAnswer compares the offered version with the same value that was sent.
    m_strClientVersion = sdk->getVersion();
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("package_id", sdk->getProjectName())
                                    .add("project_id", sdk->getProjectID())
                                    .add("cversion", m_strClientVersion)
                                    .add("rversion", m_strResourceVersion)
                                    .add("notice_type", "1")
                                    .add("src_type", std::to_string(sdk->getSdkSrcType()));
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::Get);
    request.setUrl(m_strServiceUrl + "update_info?" + query.str());
    request.setTag("update check");
    request.setOwner(m_requests);
    request.setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* response) { recv_update_check(client, response); });
    engine::HttpClient::getInstance()->send(request);
}

void ZRN_UpdateSystem::recv_update_check(engine::HttpClient*, engine::HttpResponse* response)
{
    ZRN_JsonAnswer answer;
    if (!answer.read(response))
    {
        logWarning("no answer from the update service");
        complete(ZRN_UpdateResult::kNoAnswer);
        return;
    }
    handleAnswer(answer);
}

// A package update takes precedence: when one is offered, the resource patches in the same answer
// are not looked at. When the answer has neither, the check completes with kNothing.
void ZRN_UpdateSystem::handleAnswer(const ZRN_JsonAnswer& answer)
{
    std::string content;
    answer.getText("content", content);
    m_result.setContent(content);

    int type = 0;
    answer.getInt("type", type);
    std::string version;
    // Type and version must both fit. With client "1.2" and offered "1.2" nothing is older, so the
    // code goes on to the resource patches.
    if ((type == 1 || type == 2) && answer.getText("version", version) &&
        ZRN_VersionNumber::isOlder(m_strClientVersion, version))
    {
        std::string url;
        std::string notice;
        answer.getText("url", url);
        answer.getText("update_notice", notice);
        // Stored before the dialog opens, because goUpdate takes the address from m_result when
        // the button is pressed.
        m_result.setUrl(url);
        logInfo("a new package " + version + " is " + (type == 1 ? "required" : "offered"));
        // Type 2 can be declined, so it gets a cancel button; type 1 has the update button alone.
        if (type == 2)
            ZRN_ResWindow::showMessage(
                kTitleUpdate, notice.c_str(), "取消", "更新", [this](ZRN_LayerDialogMessage*) { cancelUpdate(); },
                [this](ZRN_LayerDialogMessage*) { goUpdate(); });
        else
            ZRN_ResWindow::showMessage(kTitleUpdate, notice.c_str(), "更新",
                                       [this](ZRN_LayerDialogMessage*) { goUpdate(); });
        return;
    }

    int resources = 0;
    if (answer.getInt("resource_result", resources) && resources == 1)
    {
        std::string list;
        answer.getText("urllist", list);
        m_listPatches = ZRN_UpdatePatchList::parse(list);
        // A list whose lines were all malformed comes back empty and counts as nothing to update.
        if (!m_listPatches.empty())
        {
            // The starting number is kept because the list shrinks with each applied patch;
            // progress is worked out from the difference.
            m_nPatchCount = m_listPatches.size();
            logInfo(std::to_string(m_nPatchCount) + " resource patches");
            ZRN_ResWindow::showMessage(kTitleUpdate, "大侠,当前有可更新资源包,请更新后进入游戏!", "马上更新",
                                       [this](ZRN_LayerDialogMessage*) { goUpdatePatches(); });
            return;
        }
    }
    complete(ZRN_UpdateResult::kNothing);
}

// One step of the patch chain: starts the download of the first listed patch, or finishes when
// none is left. With two patches it runs three times: from the dialog, after the first is
// unpacked, and after the second, when it completes with kDone.
void ZRN_UpdateSystem::goUpdatePatches()
{
    if (m_listPatches.empty())
    {
        // The search paths must point to the new files before the layouts are dropped and the
        // callback runs, so that layouts loaded from then on come from the patched resources.
        adjustVersion();
        // Layouts read before the patches may have been replaced by them.
        ZRN_LayoutCache::clear();
        complete(ZRN_UpdateResult::kDone);
        return;
    }
    if (!lazyInitializeDownloader())
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    const std::string& url = m_listPatches.front()->getUpdateUrl();
    std::string target;
    if (!downloadTarget(url, target))
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    download(url, target, kCustomPatch);
}

bool ZRN_UpdateSystem::goUncompressPackage(const std::string& archive)
{
    std::string error;
    if (ZRN_ExternalResources::unpack(archive, error))
        return true;
    logWarning("patch not unpacked: " + error);
    return false;
}

// Starts from the package address in m_result, so it serves the dialog button and retry alike. A
// file already at the target path is offered for installing without another download.
void ZRN_UpdateSystem::goUpdate()
{
    const std::string url = m_result.getUrl();
    if (url.empty())
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    // A package is a single download; this replaces a count that a patch list may have left.
    m_nPatchCount = 1;
    std::string target;
    if (!downloadTarget(url, target))
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    if (engine::FileUtils::getInstance()->isFileExist(target))
    {
        ZRN_ResWindow::showMessage(
            kTitleUpdate, "已下载更新包,请安装后重新进入游戏!若安装失败,请切换到对应的应用商店重新下载安装.", "安装",
            [this, target](ZRN_LayerDialogMessage*) { goInstallPackage(target); });
        // The dialog callback runs after this function has returned, which is why it holds its own
        // copy of the target path.
        return;
    }
    if (!lazyInitializeDownloader())
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    download(url, target, kCustomPackage);
}

void ZRN_UpdateSystem::goInstallPackage(const std::string& path)
{
    // Checked at this point because the call may come from a dialog button, some time after the
    // file was last seen.
    if (!engine::FileUtils::getInstance()->isFileExist(path))
    {
        ZRN_ResWindow::showMessage(kTitleNotice, "安装文件不存在", "确定", ZRN_ResWindow::DialogCallback());
        return;
    }
    ZRN_AndroidSdkProxy::installPackage(path);
    // The restart waits for the button, which gives the player time to finish the installation
    // first.
    ZRN_ResWindow::showMessage(kTitleNotice, "安装之后点击确定重新启动游戏", "确定",
                               [](ZRN_LayerDialogMessage*) { ZRN_AndroidSdkProxy::rebootApp(); });
}

// Creates the downloader on first use and keeps it for later downloads, so the callbacks are set
// once. It has to be called before download(), which uses m_pDownloader without a check.
bool ZRN_UpdateSystem::lazyInitializeDownloader()
{
    if (m_pDownloader)
        return true;
    m_pDownloader = std::make_shared<engine::Downloader>();
    m_pDownloader->setSuccessCallback([this](const engine::DownloadTask& task) {
        successCallback(task.url, task.storagePath, task.identifier);
    });
    m_pDownloader->setErrorCallback(
        [this](const engine::DownloadTask&, const std::string& error) { errorCallback(error); });
    m_pDownloader->setProgressCallback([this](const engine::DownloadTask& task, std::int64_t total, std::int64_t done) {
        progressCallback(static_cast<double>(total), static_cast<double>(done), task.url, task.identifier);
    });
    return true;
}

// Chooses the next step by the identifier given to download(); one that is neither package nor
// patch simply completes with kDone.
void ZRN_UpdateSystem::successCallback(const std::string&, const std::string& path, const std::string& customId)
{
    if (customId == kCustomPackage)
        goInstallPackage(path);
    else if (customId == kCustomPatch)
        applyPatch(path);
    else
        complete(ZRN_UpdateResult::kDone);
}

void ZRN_UpdateSystem::applyPatch(const std::string& path)
{
    // With no patch waiting there is nothing to compare the archive with, so it is left packed and
    // the chain goes to its final step.
    if (m_listPatches.empty())
    {
        goUpdatePatches();
        return;
    }
    // A patch that fails stays first, so that a retry starts with it again.
    std::string why;
    // The check comes before unpacking, so an archive that does not match its list entry never
    // reaches the resource folder. It is deleted as well.
    if (!m_listPatches.front()->matchesFile(path, why))
    {
        logWarning("patch refused: " + why);
        engine::FileUtils::getInstance()->removeFile(path);
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    if (!goUncompressPackage(path))
    {
        complete(ZRN_UpdateResult::kFailed);
        return;
    }
    // Removed only after a successful unpack. The next call then finds the following patch in
    // front, or an empty list and finishes.
    m_listPatches.erase(m_listPatches.begin());
    goUpdatePatches();
}

// The patch list and the package address are left alone, so retry can pick up the same download.
void ZRN_UpdateSystem::errorCallback(const std::string& error)
{
    logWarning("download failed: " + error);
    complete(ZRN_UpdateResult::kFailed);
}

void ZRN_UpdateSystem::progressCallback(double total, double done, const std::string&, const std::string&)
{
    if (!m_progressCallback)
        return;
    // With 3 patches and 1 applied, 2 are pending and the callback gets 3 and 1. The limit keeps
    // the unsigned subtraction from wrapping when the list is longer than the count, as with a
    // count of 1 and 2 patches listed.
    const size_t pending = std::min(m_listPatches.size(), m_nPatchCount);
    m_progressCallback(m_nPatchCount, m_nPatchCount - pending, static_cast<float>(total), static_cast<float>(done));
}

void ZRN_UpdateSystem::cancelUpdate()
{
    complete(ZRN_UpdateResult::kDone);
}

// Repeats the step that failed: the package if an address is stored, otherwise the patch now at
// the front of the list. Returns false when there is neither, and then no callback will follow.
bool ZRN_UpdateSystem::retry()
{
    if (!m_result.getUrl().empty())
    {
        goUpdate();
        return true;
    }
    if (!m_listPatches.empty())
    {
        goUpdatePatches();
        return true;
    }
    return false;
}

// Stores the code even when no callback is set. The address and notice collected earlier are
// handed over with it.
void ZRN_UpdateSystem::complete(int code)
{
    m_result.setCode(code);
    if (m_completeCallback)
    {
        // A copy: the callback may set another one.
        const CompleteCallback callback = m_completeCallback;
        callback(m_result);
    }
}

// Builds the local path for a download and creates its directory. target is written only on
// success, and goUpdate recognises an earlier download by this path.
bool ZRN_UpdateSystem::downloadTarget(const std::string& url, std::string& target) const
{
    std::string name;
    if (!ZRN_DownloadFileName::fromUrl(url, name))
    {
        logWarning("no usable file name in a download address");
        return false;
    }
    const std::string directory = ZRN_ExternalResources::packagesDirectory();
    if (directory.empty() || !engine::FileUtils::getInstance()->createDirectory(directory))
    {
        logWarning("no directory for the downloads");
        return false;
    }
    // Joined without a slash, so the packages directory has to end with one.
    target = directory + name;
    return true;
}

void ZRN_UpdateSystem::download(const std::string& url, const std::string& target, const char* customId)
{
    m_pDownloader->download(url, target, customId);
}
