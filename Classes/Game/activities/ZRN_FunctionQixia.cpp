#include "activities/ZRN_FunctionQixia.h"

#include "activities/ZRN_QixiaInfo.h"

ZRN_FunctionQixia::ZRN_FunctionQixia()
    : m_pInfoQXLX(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo())),
      m_pInfoQXJF(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo()))
{
}

ZRN_FunctionQixia::~ZRN_FunctionQixia() = default;

ZRN_Window* ZRN_FunctionQixia::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionQixia::createEntrance()
{
    return nullptr;
}
