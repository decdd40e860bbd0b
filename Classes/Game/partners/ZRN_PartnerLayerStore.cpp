#include "partners/ZRN_PartnerLayerStore.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerLayerMain.h"
#include "player/ZRN_RoleLayerDetail0.h"

namespace
{
// Every message that changes the partner store's list or its records.
constexpr int kStoreChanges[] = {10402, 10405, 10406, 10423, 10425, 10429, 10430, 10474};
} // namespace

ZRN_PartnerLayerStore::ZRN_PartnerLayerStore()
{
    m_nTouchBlockerMode = kBlockerFullScreen;
    for (int number : kStoreChanges)
        msgRegister(number);
}

ZRN_PartnerLayerStore::~ZRN_PartnerLayerStore()
{
    // The table goes with the list window, which may outlive this one for a frame.
    if (m_pLayerMain)
        m_pLayerMain->setDataSource(nullptr);
}

bool ZRN_PartnerLayerStore::init()
{
    if (!ZRN_Window::init())
        return false;
    m_pLayerMain = ZRN_PartnerLayerMain::create();
    if (!m_pLayerMain)
        return false;
    // The list is this window's body, so it goes when another function replaces this one.
    pushWindow(m_pLayerMain.get());
    onFinishedInitialize();
    return true;
}

void ZRN_PartnerLayerStore::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail0* bar = ZRN_RoleLayerDetail0::create())
        pushWindow(bar);
    m_pDataSource = std::make_unique<ZRN_PartnerDataSource>();
    m_pDataSource->refresh();
    m_pDataSource->sort(&ZRN_PartnerLayerStore::sortPartners);
    m_pDataSource->setEnhanceCallBack([this](engine::Node*, ZRN_PartnerData* partner) {
        openCulture(partner, ZRN_CardLayerCulture::kPanelRankUp);
    });
    m_pDataSource->setUpdateLvCallBack([this](engine::Node*, ZRN_PartnerData* partner) {
        openCulture(partner, ZRN_CardLayerCulture::kPanelLevelUp);
    });
    m_pDataSource->setPolishCallBack([this](engine::Node*, ZRN_PartnerData* partner) {
        openCulture(partner, ZRN_CardLayerCulture::kPanelFate);
    });
    m_pLayerMain->setCloseCallBack([this](engine::Ref*) {
        ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
    });
    m_pLayerMain->setDataSource(m_pDataSource.get());
}

// The culture window on the one partner, as a child window.
void ZRN_PartnerLayerStore::openCulture(ZRN_PartnerData* partner, int panel)
{
    if (ZRN_CardLayerCulture* culture = ZRN_CardLayerCulture::createForPartner(partner, panel))
        pushWindow(culture);
}

bool ZRN_PartnerLayerStore::sortPartners(ZRN_PartnerData* left, ZRN_PartnerData* right)
{
    return left->getWeightValue() < right->getWeightValue();
}

void ZRN_PartnerLayerStore::onResetWnd()
{
    if (!m_pDataSource || !m_pLayerMain)
        return;
    m_pDataSource->refresh();
    m_pDataSource->sort(&ZRN_PartnerLayerStore::sortPartners);
    m_pLayerMain->reload();
}

void ZRN_PartnerLayerStore::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
