/*
 * Downloads files from a local stub server and checks the bytes on disk, the callbacks and the
 * thread they run on. Data is collected in a partial file that takes the final name once it is
 * complete, while the callbacks wait in a queue until a director frame is stepped. Most tests
 * therefore start a download, pump frames until a success or an error is recorded, and then look
 * at the file system. Replies that trickle, break off or stall hold a transfer in the state a test
 * needs.
 */
#include "EngineFixture.h"
#include "RealTimeWait.h"
#include "StubHttpServer.h"

#include "network/Downloader.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using engine::Downloader;
using engine::DownloadTask;
using zrntest::HttpReply;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using zrntest::pumpFramesUntil;

// Binary mode keeps the bytes unchanged. A missing file reads as an empty string, so an empty
// result does not prove that the file exists.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Events {
    std::vector<std::pair<std::int64_t, std::int64_t>> progress; // total, done
    std::vector<DownloadTask> successes;
    std::vector<std::pair<DownloadTask, std::string>> errors;
    // Set once a callback runs on another thread and not cleared again, so one check at the end
    // covers the whole download.
    bool offMainThread = false;

    // Progress alone does not end a download; a success or an error does.
    bool ended() const { return !successes.empty() || !errors.empty(); }
};

// Takes the calling thread as the main one, so call it from the thread that steps the frames. The
// callbacks hold `events` by reference, so it has to exist for as long as they can still run.
void listen(Downloader& downloader, Events& events)
{
    const auto mainThread = std::this_thread::get_id();
    auto check = [&events, mainThread] {
        if (std::this_thread::get_id() != mainThread)
            events.offMainThread = true;
    };
    downloader.setProgressCallback(
        [&events, check](const DownloadTask&, std::int64_t total, std::int64_t done) {
            check();
            events.progress.emplace_back(total, done);
        });
    downloader.setSuccessCallback([&events, check](const DownloadTask& task) {
        check();
        events.successes.push_back(task);
    });
    downloader.setErrorCallback([&events, check](const DownloadTask& task, const std::string& e) {
        check();
        events.errors.emplace_back(task, e);
    });
}

// The bytes run 0, 131, 11 (262 % 251) and so on, and repeat only after 251 positions. That period
// does not line up with power-of-two blocks, so a lost or swapped block changes the content.
std::string patchBytes(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131) % 251);
    return data;
}

class DownloaderTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_dir = writablePath();
        fs::create_directories(m_dir / "packages");
        m_target = m_dir / "packages" / "patch_3.zip";
    }

    std::string url(const std::string& path) const { return m_server.baseUrl() + path; }

    zrntest::StubHttpServer m_server;
    fs::path m_dir;
    fs::path m_target;
};

TEST_F(DownloaderTest, DownloadsToTheFileWithProgressOnTheMainThread)
{
    const std::string data = patchBytes(256 * 1024);
    HttpReply reply {200, data, "application/zip"};
    // 256 KiB in parts of 32 KiB makes eight parts, which spreads the transfer over time and gives
    // progress a chance to be reported before the end.
    reply.trickleBytes = 32 * 1024;
    reply.trickleInterval = 5ms;
    m_server.on("/patch_3.zip", reply);
    Downloader downloader;
    Events events;
    listen(downloader, events);

    downloader.download(url("patch_3.zip"), m_target.string(), "zip");
    ASSERT_TRUE(pumpFramesUntil([&] { return events.ended(); }));

    // The message is evaluated only when the assertion fails, and then errors[0] exists.
    ASSERT_TRUE(events.errors.empty()) << events.errors[0].second;
    ASSERT_EQ(events.successes.size(), 1u);
    EXPECT_EQ(events.successes[0].url, url("patch_3.zip"));
    EXPECT_EQ(events.successes[0].storagePath, m_target.string());
    EXPECT_EQ(events.successes[0].identifier, "zip");
    EXPECT_FALSE(events.offMainThread);
    EXPECT_EQ(readFile(m_target), data);
    EXPECT_FALSE(fs::exists(Downloader::partialPath(m_target.string())));

    ASSERT_FALSE(events.progress.empty());
    const auto size = static_cast<std::int64_t>(data.size());
    // The last report must show the full size on both sides, here 262144 of 262144.
    EXPECT_EQ(events.progress.back(), std::make_pair(size, size));
    for (std::size_t i = 1; i < events.progress.size(); ++i) {
        // Equal neighbours are allowed, since a report may repeat a value; the count must just not
        // go back.
        EXPECT_LE(events.progress[i - 1].second, events.progress[i].second);
    }
}

TEST_F(DownloaderTest, FailedDownloadLeavesNoFileUnderTheFinalName)
{
    const std::string data = patchBytes(100 * 1024);
    HttpReply dropped {200, data, "application/zip"};
    // Breaks the reply off after 51200 of 102400 bytes, so the client has received a valid status
    // and part of the body.
    dropped.dropAfter = data.size() / 2;
    dropped.trickleBytes = 8 * 1024;
    m_server.on("/half.zip", dropped);
    m_server.on("/gone.zip", HttpReply {404, "no such patch", "text/plain"});

    struct Case {
        const char* path;
        bool earlierFile; // a complete file from an earlier run is kept as it was
    };
    const Case cases[] = {{"half.zip", false}, {"half.zip", true}, {"gone.zip", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The second case leaves its "earlier" file behind, which would make the third case, where
        // no file may exist, fail.
        fs::remove(m_target);
        if (c.earlierFile)
            std::ofstream(m_target) << "earlier";
        Downloader downloader;
        Events events;
        listen(downloader, events);

        downloader.download(url(c.path), m_target.string(), "zip");
        ASSERT_TRUE(pumpFramesUntil([&] { return events.ended(); }));

        EXPECT_TRUE(events.successes.empty());
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.errors[0].first.identifier, "zip");
        EXPECT_FALSE(events.errors[0].second.empty());
        // A failure must not touch the final name at all: it neither creates the file nor removes
        // or changes one that was there.
        EXPECT_EQ(fs::exists(m_target), c.earlierFile);
        if (c.earlierFile) {
            EXPECT_EQ(readFile(m_target), "earlier");
        }
        EXPECT_FALSE(fs::exists(Downloader::partialPath(m_target.string())));
    }
}

TEST_F(DownloaderTest, StalledTransferFailsAfterTheStallTimeOut)
{
    HttpReply stall {200, std::string(64, 's'), "application/zip"};
    stall.trickleBytes = 32;
    // The first 32 bytes arrive and then nothing for ten seconds, far beyond the one second
    // allowed below.
    stall.trickleInterval = 10000ms;
    m_server.on("/stall.zip", stall);
    Downloader::Options options;
    options.stallTimeout = 1s;
    Downloader downloader(options);
    Events events;
    listen(downloader, events);

    auto start = Clock::now();
    downloader.download(url("stall.zip"), m_target.string(), "apk");
    ASSERT_TRUE(pumpFramesUntil([&] { return events.ended(); }));

    EXPECT_EQ(events.errors.size(), 1u);
    // The lower bound shows that the time-out does not fire early. The upper one lies well before
    // the second part is due at ten seconds, so it was the stall time-out that ended the transfer.
    EXPECT_GE(Clock::now() - start, 1s);
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_FALSE(fs::exists(m_target));
}

TEST_F(DownloaderTest, UnwritableTargetIsAnError)
{
    m_server.on("/patch_3.zip", HttpReply {200, "zip"});
    Downloader downloader;
    Events events;
    listen(downloader, events);

    // The parent directory does not exist and the downloader is expected not to create it. The
    // error text has to name the path, so the cause can be found from it.
    downloader.download(
        url("patch_3.zip"), (m_dir / "no_such_dir" / "patch_3.zip").string(), "zip");
    ASSERT_TRUE(pumpFramesUntil([&] { return events.ended(); }));

    ASSERT_EQ(events.errors.size(), 1u);
    EXPECT_NE(events.errors[0].second.find("no_such_dir"), std::string::npos);
}

TEST_F(DownloaderTest, DestroyedDownloaderEndsItsTransfersSilently)
{
    const std::string data = patchBytes(64 * 1024);
    HttpReply slow {200, data, "application/zip"};
    // 64 KiB at 1 KiB every 50 ms takes about three seconds, so this transfer is still running
    // when the quick one is done.
    slow.trickleBytes = 1024;
    slow.trickleInterval = 50ms;
    m_server.on("/slow.zip", slow);
    m_server.on("/quick.zip", HttpReply {200, "quick"});
    const fs::path quick = m_dir / "packages" / "quick.zip";
    Events events;
    {
        Downloader downloader;
        listen(downloader, events);
        downloader.download(url("slow.zip"), m_target.string(), "zip");
        downloader.download(url("quick.zip"), quick.string(), "zip");
        // The quick one is complete (renamed and its callbacks queued), the slow one still running.
        ASSERT_TRUE(zrntest::waitUntil([&] { return fs::exists(quick); }));
        // Proves that the slow transfer had begun to write, so the absence of its partial file
        // further down is the result of the clean-up.
        ASSERT_TRUE(fs::exists(Downloader::partialPath(m_target.string())));
    }
    // Callbacks left in the queue by the destroyed downloader would be delivered in these frames.
    runFrames(5);

    EXPECT_TRUE(events.progress.empty());
    EXPECT_TRUE(events.successes.empty());
    EXPECT_TRUE(events.errors.empty());
    EXPECT_FALSE(fs::exists(m_target));
    EXPECT_FALSE(fs::exists(Downloader::partialPath(m_target.string())));
}

TEST_F(DownloaderTest, CallbackMayDestroyTheDownloader)
{
    m_server.on("/patch_3.zip", HttpReply {200, "zip"});
    auto downloader = std::make_unique<Downloader>();
    bool done = false;
    // The callback destroys the downloader that is calling it and then still uses its captures.
    // The downloader must therefore keep the running callback alive until it returns and must not
    // touch its own members afterwards.
    downloader->setSuccessCallback([&](const DownloadTask&) {
        downloader.reset();
        done = true;
    });
    downloader->download(url("patch_3.zip"), m_target.string(), "zip");
    ASSERT_TRUE(pumpFramesUntil([&] { return done; }));
    EXPECT_EQ(readFile(m_target), "zip");
}

} // namespace
