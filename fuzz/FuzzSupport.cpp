/*
 * Gives the fuzz targets their common process state and failure path. The engine and the tables
 * are each set up once, behind a function-local static, and persist across inputs, while
 * drainPool() is called per input to clear what that input left behind. A failed check() aborts,
 * which ends the run on the offending input.
 */
#include "FuzzSupport.h"

#include "framework/app/ZRN_DataCenter.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zrnfuzz
{
const std::string& startEngine()
{
    static const std::string writable = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zrn-fuzz-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated buffer.
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr)
            std::abort();
        const std::string path = std::string(name.data()) + "/";
        // Readers log every refusal; millions of inputs would bury the fuzzer's own report.
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR "/");
        engine::FileUtils::getInstance()->setWritablePath(path);
        engine::Director::getInstance()->setFrameSize(engine::Size(640.f, 1136.f));
        // The directory goes when the process ends normally; a crash leaves it for a look.
        std::atexit([] {
            // The error_code overload reports a failed removal here instead of throwing, as an
            // exception leaving an exit handler would terminate the process.
            std::error_code ec;
            std::filesystem::remove_all(engine::FileUtils::getInstance()->getWritablePath(), ec);
        });
        return path;
    }();
    return writable;
}

void drainPool()
{
    engine::AutoreleasePool::defaultPool()->clear();
}

void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void loadTables()
{
    static const bool loaded = [] {
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
        return true;
    }();
    (void)loaded;
}

void deliver(ZRN_MsgDeliver* receiver, int number, const uint8_t* body, size_t size)
{
    // The length counts the header too and is sent high byte first in two bytes, so the caller
    // must keep the sum within 65535. With a five-byte header, a 3-byte body for message 10207
    // gives 0, 8, 0, 0x27, 0xDF and then the body.
    const size_t length = size + ZRN_MsgBuffer::kHeaderSize;
    std::vector<unsigned char> frame = {static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length), 0,
                                        static_cast<unsigned char>(number >> 8), static_cast<unsigned char>(number)};
    frame.insert(frame.end(), body, body + size);
    ZRN_MsgBuffer buffer;
    check(buffer.setReceivedFrame(frame.data(), frame.size()), "a whole frame is taken in");
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(number, &buffer);
}
}
