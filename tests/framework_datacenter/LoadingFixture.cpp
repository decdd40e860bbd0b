/*
 * Brings a test to the point where the loading scene waits for its replies, then pushes those
 * replies and tracks their arrival. SetUp connects to the server before it loads the native
 * tables. showLoadingScene must run before pushCounted, because it creates the recorder whose
 * counts pushCounted reads.
 */
#include "LoadingFixture.h"

#include "LoginMessages.h"
#include "NoticeMessages.h"

#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_LayerSceneLoading.h"

#include <gtest/gtest.h>

namespace
{
// pushCounted works only for these numbers; with another, the count would never rise and the wait
// would fail.
const uint16_t kCounted[] = {10102, 10303, 10402, 10412};
}

void LoadingFixture::SetUp()
{
    SessionFixture::SetUp();
    connectTo(server);
    dataCenter()->loadNativeData();
}

void LoadingFixture::destroyExtraSingletons()
{
    last.reset();
    SessionFixture::destroyExtraSingletons();
}

ZRN_DataCenter* LoadingFixture::dataCenter()
{
    return ZRN_Singleton<ZRN_DataCenter>::getInstance();
}

void LoadingFixture::showLoadingScene()
{
    runScene(ZRN_LayerSceneLoading::scene());
    ASSERT_TRUE(pumpUntil([&] { return !server.framesOf(zrntest::NoticeMessages::kNotice).empty(); }));
    last = std::make_unique<MsgRecorder>();
    for (uint16_t number : kCounted)
        last->msgRegister(number);
}

void LoadingFixture::pushCounted(const zrntest::GameFrame& frame)
{
    const size_t before = last->countOf(frame.number);
    ASSERT_TRUE(server.push(frame));
    ASSERT_TRUE(pumpUntil([&] { return last->countOf(frame.number) > before; }));
}

std::vector<uint16_t> LoadingFixture::numbersSent() const
{
    std::vector<uint16_t> numbers;
    for (const zrntest::GameFrame& frame : server.frames())
        if (frame.number != zrntest::LoginMessages::kHeartbeat)
            numbers.push_back(frame.number);
    return numbers;
}
