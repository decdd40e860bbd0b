#include "BossFixture.h"

#include "GameServer.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_WorldBossLayerMain.h"
#include "arena/ZRN_WorldBossSystem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "ui/Label.h"

#include <string>

void BossFixture::SetUp()
{
    DailyFixture::SetUp();
    m_purse = std::make_shared<zrntest::Purse>(m_player);
    m_boss = std::make_shared<zrntest::SampleWorldBoss>(
        zrntest::SampleWorldBoss::readInspires(ZRN_RESOURCES_DIR "/config"), [this] { return m_clock.load(); });
    zrntest::GainSinks sinks;
    // The sink holds its own share of the purse, so it does not depend on the fixture's member.
    sinks.coin = [purse = m_purse](uint32_t coins) { return std::vector<zrntest::GameFrame>{purse->addCoin(coins)}; };
    zrntest::SampleWorldBoss::answer(m_server, [this] {
        return zrntest::SampleWorldBoss::Playing{m_boss, m_player, m_purse};
    }, sinks);
}

void BossFixture::destroyExtraSingletons()
{
    DailyFixture::destroyExtraSingletons();
    ZRN_WorldBossSystem::destroyInstance();
}

ZRN_FunctionWorldBoss* BossFixture::boss()
{
    return dynamic_cast<ZRN_FunctionWorldBoss*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionWorldBoss::kFunctionType));
}

ZRN_WorldBossLayerMain* BossFixture::enterBoss()
{
    // Counted before entering, so that an open request from an earlier visit does not pass for
    // this one.
    const size_t asked = m_server.framesOf(zrntest::SampleWorldBoss::kOpen).size();
    auto* window = dynamic_cast<ZRN_WorldBossLayerMain*>(enter(ZRN_FunctionWorldBoss::kFunctionType));
    if (!window || !waitUntil([&] { return m_server.framesOf(zrntest::SampleWorldBoss::kOpen).size() > asked; }))
        return nullptr;
    // The state follows the open reply.
    const uint64_t hp = m_boss->curHp();
    // A maximum other than 0 shows that the open reply was read; the matching hit points show the
    // state.
    if (!waitUntil([&] { return boss()->getMaxHp() != 0 && boss()->getCurHp() == hp; }))
        return nullptr;
    // The window reads the state after the controller.
    const std::string blood = ZRN_ResWindow::formatString(
        "剩余血量: %.2f%%", static_cast<double>(static_cast<float>(hp) / static_cast<float>(boss()->getMaxHp()) * 100.f));
    if (!waitUntil([&] { return window->getLabelBlood()->getString() == blood; }))
        return nullptr;
    return window;
}

bool BossFixture::pushPending()
{
    std::vector<zrntest::GameFrame> frames = m_boss->pendingFor(m_player, {});
    if (frames.empty())
        return false;
    // Only the last frame is pushed with a condition to wait for; the earlier ones go out ahead of
    // it in order.
    for (size_t i = 0; i + 1 < frames.size(); ++i)
        m_server.push(frames[i]);
    const bool open = m_boss->isOpen();
    return push(frames.back(), [open] { return boss()->getIsUnderWay() == open; });
}
