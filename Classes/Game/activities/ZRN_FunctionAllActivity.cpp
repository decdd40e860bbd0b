/*
 * Receives the server's list of open activity ids, keeps a copy and passes it to the activity
 * centre. Each push replaces the whole list. The controller also builds the centre's window and
 * its entrance.
 */
#include "activities/ZRN_FunctionAllActivity.h"

#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_ActivityLayerMainNew.h"
#include "activities/ZRN_AllActivityNodeEntrance.h"
#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionAllActivity::ZRN_FunctionAllActivity()
{
    msgRegister(kActivityListPush);
}

ZRN_FunctionAllActivity::~ZRN_FunctionAllActivity() = default;

void ZRN_FunctionAllActivity::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kActivityListPush)
        recvActivityList(body);
}

// 10332 u16 n, n x u16 activity id
void ZRN_FunctionAllActivity::recvActivityList(ZRN_MsgBuffer* body)
{
    m_vActivityIds.clear();
    uint16_t count = 0;
    // A null body or a missing count leaves the list empty, and a cut list keeps the ids read
    // before the cut. In each case the result goes to the centre.
    if (body && body->readU16(count))
        for (uint16_t i = 0; i < count; ++i)
        {
            uint16_t id = 0;
            if (!body->readU16(id))
                break;
            m_vActivityIds.push_back(id);
        }
    ZRN_Singleton<ZRN_ActivityCenter>::getInstance()->setActivityList(m_vActivityIds);
}

ZRN_Window* ZRN_FunctionAllActivity::createMainWindow(void* data)
{
    // The data must point to an int here, not to a uint16_t as for the welfare window.
    const int openId = data ? *static_cast<const int*>(data) : 0;
    auto* window = new ZRN_ActivityLayerMainNew(openId);
    // The controller is attached before initialised runs. If that fails, the window is still a
    // plain new object and is deleted directly.
    if (!window->setFunctionInterface(this))
    {
        delete window;
        return nullptr;
    }
    return ZRN_ActivityLayerMainNew::initialised(window);
}

engine::Node* ZRN_FunctionAllActivity::createEntrance()
{
    return ZRN_AllActivityNodeEntrance::create(this);
}
