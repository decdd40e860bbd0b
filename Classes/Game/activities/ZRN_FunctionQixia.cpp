#include "activities/ZRN_FunctionQixia.h"

#include "activities/ZRN_QixiaInfo.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "partners/ZRN_PartnerTemplateData.h"

ZRN_FunctionQixia::ZRN_FunctionQixia()
    : m_pInfoQXLX(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo())),
      m_pInfoQXJF(engine::RefPtr<ZRN_QixiaInfo>::adopt(new ZRN_QixiaInfo()))
{
}

ZRN_FunctionQixia::~ZRN_FunctionQixia() = default;

bool ZRN_FunctionQixia::getRulePartnerName(int ruleType, std::string& name) const
{
    const ZRN_QixiaInfo* info = ruleType == ZRN_FunctionConfigure::kQixiaLimitedRule ? getInfoQXLX() : getInfoQXJF();
    const ZRN_PartnerTemplate* partner =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(info->getFullCardID());
    if (!partner)
        return false;
    name = partner->getPartnerName(1);
    return true;
}

ZRN_Window* ZRN_FunctionQixia::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionQixia::createEntrance()
{
    return nullptr;
}
