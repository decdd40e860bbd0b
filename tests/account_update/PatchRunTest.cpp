#include "UpdateFixture.h"

#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayoutCache.h"

#include "platform/FileUtils.h"

#include "RealTimeWait.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::FileUtils;
using zrntest::HttpReply;
using zrntest::StandInPatch;
using zrntest::StandInZip;

namespace
{

class PatchRunTest : public UpdateFixture
{
protected:
    // Checks, accepts the patch box and waits for the run's result.
    const ZRN_UpdateResult& runPatches()
    {
        // The wait is for one result more than there were. Waiting for a fixed 1 would return at
        // once in a second run and hand back the old result.
        const size_t before = results().size();
        updates()->checkUpdate();
        ZRN_LayerDialogMessage* box = waitForBox();
        EXPECT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), "大侠,当前有可更新资源包,请更新后进入游戏!");
        EXPECT_TRUE(press("马上更新"));
        EXPECT_TRUE(waitForResults(before + 1));
        return results().back();
    }
    // Lists the file downloads in the order the service recorded them, leaving out the version
    // checks. rfind with position 0 compares only the start of the path, so "/files/" further
    // inside does not count.
    std::vector<std::string> fileRequests()
    {
        std::vector<std::string> paths;
        for (const zrntest::HttpRecord& request : m_service.http().requests())
            if (request.path.rfind("/files/", 0) == 0)
                paths.push_back(request.path);
        return paths;
    }
    // Puts an "external/" of an earlier run in place, with its version file.
    void earlierRun(const std::string& resource)
    {
        FileUtils::getInstance()->createDirectory(writable("external/config"));
        FileUtils::getInstance()->createDirectory(writable("external/res"));
        // Both streams are temporaries that close at the end of their statement, so the files are
        // complete before the update system reads them. The text "earlier" lets a test tell by
        // content whether external/ is being searched.
        std::ofstream(writable("external/config/game_control.xml")) << StandInZip::versionFile("1.0.0", resource);
        std::ofstream(writable("external/res/a.txt")) << "earlier";
    }
    std::string externalDir() const { return writable("external/"); }
};

TEST_F(PatchRunTest, TwoPatchesAreAppliedInOrderAndSearchedFirst)
{
    m_service.addPatch(patch("2", "a", "two"));
    StandInPatch third = patch("3", "a", "three");
    // Both patches carry res/a.txt, so its final content shows which was unpacked last. The icon
    // is there to try the search path of the texture folder.
    third.bytes = StandInZip::patch("1.0.0", "3", {{"res/a.txt", "three"}, {"texture/icon.txt", "icon"}});
    m_service.addPatch(third);
    // Trickled, so that each download reports progress more than once.
    for (const StandInPatch& p : {patch("2", "a", "two"), third})
    {
        HttpReply slow;
        slow.body = p.bytes;
        slow.contentType = "application/zip";
        // A little over a third of the archive: 300 bytes give 101, sent as pieces of 101, 101 and
        // 98.
        slow.trickleBytes = p.bytes.size() / 3 + 1;
        slow.trickleInterval = std::chrono::milliseconds(5);
        m_service.http().on("/files/" + p.fileName, slow);
    }
    struct Progress
    {
        size_t count, done;
        float total, now;
    };
    std::vector<Progress> progress;
    updates()->setProgressCallBack(
        [&progress](size_t count, size_t done, float total, float now) { progress.push_back({count, done, total, now}); });
    // Neither patch contains this layout, so its absence after the run shows that cached layouts
    // go even when no patch replaces them.
    ZRN_LayoutCache::insert("res/stale.ccbi", std::make_shared<const std::vector<unsigned char>>(1, 'x'));

    const ZRN_UpdateResult& result = runPatches();
    EXPECT_EQ(result.getCode(), ZRN_UpdateResult::kDone);
    EXPECT_EQ(fileRequests(), (std::vector<std::string>{"/files/patch_2.zip", "/files/patch_3.zip"}));
    EXPECT_EQ(readFile(writable("external/res/a.txt")), "three") << "the later patch unpacks over the earlier";
    EXPECT_TRUE(updates()->getPendingPatches().empty());

    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    // Stops the test here if there are fewer than two paths, since the next lines index them.
    ASSERT_GE(paths.size(), 2u);
    // texture/ comes before external/ itself. That is why the icon is found below by its bare
    // name, while a.txt needs its "res/" folder.
    EXPECT_EQ(paths[0], externalDir() + "texture/");
    EXPECT_EQ(paths[1], externalDir());
    EXPECT_EQ(updates()->getResourceVersion(), "3");
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("res/a.txt"), writable("external/res/a.txt"));
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("icon.txt"), writable("external/texture/icon.txt"));
    EXPECT_EQ(ZRN_LayoutCache::find("res/stale.ccbi"), nullptr) << "layouts are read again from the patches";
    EXPECT_FALSE(exists(writable("external.part")));

    ASSERT_FALSE(progress.empty());
    // The second number is the count of patches finished before the current one. With two patches,
    // seeing both 0 and 1 shows that reports came during each download, not just during one.
    bool sawFirst = false;
    bool sawSecond = false;
    for (const Progress& p : progress)
    {
        EXPECT_EQ(p.count, 2u);
        EXPECT_LE(p.now, p.total);
        sawFirst = sawFirst || p.done == 0;
        sawSecond = sawSecond || p.done == 1;
    }
    EXPECT_TRUE(sawFirst && sawSecond);

    // The next check sends the new resource version and finds nothing more.
    updates()->checkUpdate();
    // The second result of this test; the first came from the patch run.
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNothing);
    EXPECT_EQ(m_service.checks().back().param("rversion"), "3");
}

TEST_F(PatchRunTest, AnOlderPatchRemovesExternal)
{
    // The client stands at resource version 1, so 0 is a step back. Such a run ends as done, yet
    // installs nothing: external/ is gone, the search paths are those from before and the version
    // is still 1.
    const StandInPatch older = patch("0", "a", "old");
    m_service.serveFile(older.fileName, older.bytes);
    m_service.setRawPatchList("0,1," + std::to_string(older.bytes.size()) + "," + m_service.fileUrl(older.fileName) + "\n");
    const std::vector<std::string> before = FileUtils::getInstance()->getSearchPaths();

    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kDone);
    EXPECT_FALSE(exists(externalDir()));
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), before);
    EXPECT_EQ(updates()->getResourceVersion(), "1");
    EXPECT_TRUE(exists(writablePath())) << "only external/ goes";
}

TEST_F(PatchRunTest, ADownloadErrorAsksForARetryThatResumesWithTheFailedPatch)
{
    m_service.addPatch(patch("2", "a", "two"));
    StandInPatch third = patch("3", "b", "three");
    // The patch stays in the list but its file cannot be fetched, so the run gets through patch 2
    // and stops at patch 3.
    third.served = false;
    m_service.addPatch(third);

    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kFailed);
    // A patch leaves the pending list once it has been dealt with. Only version 3 remains, and
    // this list is what a retry works through.
    ASSERT_EQ(updates()->getPendingPatches().size(), 1u);
    EXPECT_EQ(updates()->getPendingPatches()[0]->getVersion(), "3");
    EXPECT_EQ(updates()->getResourceVersion(), "1") << "nothing is in use before the run ends";

    // From here the file exists, so the same address that failed before now succeeds.
    m_service.serveFile(third.fileName, third.bytes);
    ASSERT_TRUE(updates()->retry());
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kDone);
    // One request for patch 2 and two for patch 3: the retry starts at the failed patch and does
    // not fetch the earlier one again.
    EXPECT_EQ(fileRequests(),
              (std::vector<std::string>{"/files/patch_2.zip", "/files/patch_3.zip", "/files/patch_3.zip"}));
    // This content was unpacked in the first attempt and not downloaded again, so the failure must
    // not throw away what earlier patches of the run had already delivered.
    EXPECT_EQ(readFile(writable("external/res/a.txt")), "two");
    EXPECT_EQ(readFile(writable("external/res/b.txt")), "three");
    EXPECT_EQ(updates()->getResourceVersion(), "3");
}

TEST_F(PatchRunTest, APatchWithEntriesOutsideExternalIsRefusedWithNothingWritten)
{
    StandInPatch slip;
    slip.resource = "2";
    slip.fileName = "slip.zip";
    // One ordinary entry and two that climb out. Unpacked below external/, "../escape.txt" would
    // land beside that folder and "../../outside.txt" above the writable path.
    slip.bytes = StandInZip::patch("1.0.0", "2",
                                   {{"res/ok.txt", "ok"}, {"../escape.txt", "out"}, {"../../outside.txt", "out"}});
    m_service.addPatch(slip);

    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kFailed);
    EXPECT_FALSE(exists(writable("escape.txt")));
    EXPECT_FALSE(exists(writable("packages/escape.txt")));
    EXPECT_FALSE(exists(writable("../outside.txt")));
    // The ordinary entry must be absent too: one bad entry refuses the whole archive, so no
    // half-applied patch and no new version file are left behind.
    EXPECT_FALSE(exists(writable("external/res/ok.txt")));
    EXPECT_FALSE(exists(writable("external/config/game_control.xml")));
    EXPECT_FALSE(exists(writable("external.part")));
    EXPECT_EQ(updates()->getResourceVersion(), "1");
}

TEST_F(PatchRunTest, AnArchiveThatIsNotTheListedOneIsRefused)
{
    const std::string good = StandInZip::patch("1.0.0", "2", {{"res/a.txt", "two"}});
    // A zip has its directory of entries at the end, so cutting 30 bytes there makes the archive
    // unreadable although its beginning is intact.
    const std::string truncated = good.substr(0, good.size() - 30);
    struct Case
    {
        const char* what;
        std::string served;     // what the service sends
        std::string listedSize; // what the list says
        std::string digest;     // "" for none
        bool kept;              // the archive stays in packages/
    };
    // The first two differ from the list, by one byte of size or by the digest, and do not stay in
    // packages/. The third is listed with the size and digest of the cut archive itself, so it
    // passes that comparison and fails only when it is unpacked; there the archive stays.
    const Case cases[] = {
        {"size", good, std::to_string(good.size() + 1), "", false},
        {"digest", good, std::to_string(good.size()), zrntest::UpdateService::sha256("other"), false},
        {"truncated zip", truncated, std::to_string(truncated.size()), zrntest::UpdateService::sha256(truncated), true},
    };
    size_t count = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A name for each case, bad0.zip to bad2.zip, so that an archive left by one case cannot
        // be mistaken for that of another.
        const std::string name = "bad" + std::to_string(count) + ".zip";
        m_service.serveFile(name, c.served);
        std::string line = "2,1," + c.listedSize + "," + m_service.fileUrl(name);
        if (!c.digest.empty())
            line += "," + c.digest;
        m_service.setRawPatchList(line + "\n");
        EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kFailed);
        ++count;
        EXPECT_FALSE(exists(writable("external/res/a.txt")));
        EXPECT_FALSE(exists(writable("external/config/game_control.xml")));
        EXPECT_EQ(exists(writable("packages/" + name)), c.kept);
        // The refused patch is still pending. The count stays 1 in every round, so a new check
        // replaces the pending list instead of adding to it.
        EXPECT_EQ(updates()->getPendingPatches().size(), 1u);
    }

    // A transfer that breaks off half-way is a download error; nothing lands under the name.
    HttpReply dropped;
    dropped.body = good;
    dropped.dropAfter = good.size() / 2;
    m_service.http().on("/files/dropped.zip", dropped);
    // The list gives the full size, while the service breaks off after half of it.
    m_service.setRawPatchList("2,1," + std::to_string(good.size()) + "," + m_service.fileUrl("dropped.zip") + "\n");
    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kFailed);
    EXPECT_FALSE(exists(writable("packages/dropped.zip")));
}

TEST_F(PatchRunTest, MalformedLinesAreSkippedAndAListWithoutPatchesGivesCode4)
{
    const StandInPatch good = patch("2", "a", "two");
    m_service.serveFile(good.fileName, good.bytes);
    // The first line has two fields and the second has no commas at all; only the third can be
    // used, and it alone must be enough for a complete run.
    m_service.setRawPatchList("2,1\nno fields at all\n2,1," + std::to_string(good.bytes.size()) + "," +
                              m_service.fileUrl(good.fileName) + "\n");
    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kDone);
    EXPECT_EQ(readFile(writable("external/res/a.txt")), "two");

    for (const char* list : {"", "\n", "2,1,10\n"})
    {
        SCOPED_TRACE(list);
        m_service.setRawPatchList(list);
        const size_t before = results().size();
        // Called directly instead of through runPatches(), which expects a patch box. With no
        // usable line there is nothing to offer, so the result comes without the player's consent.
        updates()->checkUpdate();
        ASSERT_TRUE(waitForResults(before + 1));
        EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNothing);
    }
}

TEST_F(PatchRunTest, ARetryAfterAPatchErrorNeverFetchesAPackageThatWasNotTakenUp)
{
    // The package of the answer is not newer than the client: only the patch is taken up.
    m_service.http().on("/update_info", [this](const zrntest::HttpRecord&) {
        HttpReply reply;
        // The doubled backslash puts an escaped line feed into the JSON text, which reading the
        // JSON turns into the end of the patch line. missing.zip is not served, so the download is
        // sure to fail.
        reply.body = "{\"content\": \"\", \"type\": \"2\", \"version\": \"1.0.9\", \"url\": \"" +
                     m_service.fileUrl("client.apk") + "\", \"update_notice\": \"\", \"resource_result\": 1, " +
                     "\"urllist\": \"2,1,10," + m_service.fileUrl("missing.zip") + "\\n\"}";
        return reply;
    });
    // The package can really be fetched, so a mistaken download would succeed and show up in the
    // list of requests below.
    m_service.serveFile("client.apk", "APK");
    EXPECT_EQ(runPatches().getCode(), ZRN_UpdateResult::kFailed);
    // The result carries no package address, so nothing that acts on it can start the package
    // download.
    EXPECT_EQ(results().back().getUrl(), "");
    ASSERT_TRUE(updates()->retry());
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(fileRequests(), (std::vector<std::string>{"/files/missing.zip", "/files/missing.zip"}));
}

TEST_F(PatchRunTest, AtStartAnEarlierExternalIsUsedOnlyWhenNewerThanThePackage)
{
    struct Case
    {
        const char* resource; // of the earlier run's version file; null: none
        bool used;
    };
    // The package has resource version 1. 5 is newer and used; 1 is equal and 0 older, so neither
    // is; without a version file there is nothing to compare. As the first case puts external/
    // into the search paths, the second also shows that it is taken out again.
    for (const Case c : {Case{"5", true}, Case{"1", false}, Case{"0", false}, Case{nullptr, false}})
    {
        SCOPED_TRACE(c.resource ? c.resource : "no version file");
        // The old instance has to go before the folders are laid out, so that the next one starts
        // from what is on disk and not from versions it has already read.
        ZRN_UpdateSystem::destroyInstance();
        earlierRun(c.resource ? c.resource : "");
        if (!c.resource)
            FileUtils::getInstance()->removeFile(writable("external/config/game_control.xml"));
        ZRN_UpdateSystem* system = ZRN_UpdateSystem::getInstance();
        ASSERT_TRUE(system->init());
        EXPECT_EQ(system->getGameVersion(), "1.0.0");
        // An external/ that is not newer is deleted, not merely left out of the search.
        EXPECT_EQ(exists(externalDir()), c.used);
        EXPECT_EQ(system->getResourceVersion(), c.used ? c.resource : "1");
        const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
        EXPECT_EQ(paths[0] == externalDir() + "texture/", c.used);
        // The name is relative, so it is resolved through the search paths and shows which copy
        // the game would really load.
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("res/a.txt") == "earlier", c.used);
        // Reading the versions again stacks nothing.
        system->readVersionInfo();
        EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), paths);
    }
}

} // namespace
