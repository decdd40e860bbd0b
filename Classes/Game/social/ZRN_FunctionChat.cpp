/*
 * Makes the chat window and its entrance button, and keeps the world channel's send pause. Server
 * time comes in as an argument and no clock is read here, so the step and the lock move only when
 * a caller reports a message or a second passed.
 */
#include "social/ZRN_FunctionChat.h"

#include <algorithm>

#include "framework/app/ZRN_SceneMain.h"
#include "scene/Director.h"
#include "social/ZRN_LayerChatMain.h"
#include "social/ZRN_NodeChatEntrance.h"

ZRN_FunctionChat* ZRN_FunctionChat::m_pInstance = nullptr;

ZRN_FunctionChat::ZRN_FunctionChat()
    : m_nTimeFlag(0)
    , m_nSendTime(0)
    , m_nCdTime(1)
    , m_nStepLoweredAt(0)
{
    m_pInstance = this;
}

ZRN_FunctionChat::~ZRN_FunctionChat()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionChat::createMainWindow(void*)
{
    return ZRN_LayerChatMain::createFor(this);
}

engine::Node* ZRN_FunctionChat::createEntrance()
{
    return ZRN_NodeChatEntrance::create(this);
}

void ZRN_FunctionChat::onWorldMessageAccepted(uint32_t now)
{
    // Widened to 64 bits before subtracting. With step 1 and messages at 100 and 159 the gap is
    // 59, so the step and the lock become 2; a message at 160 would leave the step at 1.
    if (static_cast<int64_t>(now) - m_nSendTime <= kStepWindow - 1 && m_nCdTime <= kMaxStep - 1)
        ++m_nCdTime;
    m_nTimeFlag = m_nCdTime;
    m_nSendTime = static_cast<int32_t>(now);
}

void ZRN_FunctionChat::settleStep(uint32_t now)
{
    if (m_nCdTime > kMaxStep)
        m_nCdTime = kMaxStep;
    // The later of the two times starts the wait, so one silence lowers the step gradually: step 3
    // with the last message at 100 becomes 2 at 160 and 1 at 220.
    const int64_t quietSince = std::max<int64_t>(m_nSendTime, m_nStepLoweredAt);
    if (m_nCdTime > 1 && static_cast<int64_t>(now) - quietSince >= kStepWindow)
    {
        --m_nCdTime;
        m_nStepLoweredAt = now;
    }
}

void ZRN_FunctionChat::countDown()
{
    if (m_nTimeFlag != 0)
        --m_nTimeFlag;
}

namespace
{
template <class Select>
void openChatWith(Select select)
{
    ZRN_FunctionChat* chat = ZRN_FunctionChat::getInstance();
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    if (!chat || !scene || engine::Director::getInstance()->getRunningScene() != scene)
        return;
    auto* window = dynamic_cast<ZRN_LayerChatMain*>(chat->createMainWindow(nullptr));
    if (!window)
        return;
    select(window);
    scene->pushDetailWindow(window);
}
} // namespace

void ZRN_FunctionChat::ChatByUID(uint32_t roleId)
{
    openChatWith([roleId](ZRN_LayerChatMain* window) { window->ChatByUID(roleId); });
}

void ZRN_FunctionChat::ChatByName(const std::string& name)
{
    openChatWith([&name](ZRN_LayerChatMain* window) { window->ChatByName(name); });
}
