/*
 * Lets the player choose a partner from a list and asks for it to be put at a formation position.
 * init() builds the data source and the list window and routes each choice to onPartnerSelected(),
 * which sends the request behind a loading cover. The target function must be the formation
 * controller and the position must be set before a choice can send anything. The reply in
 * onMsgDeliver() ends the exchange and closes the picker.
 */
#include "partners/ZRN_FormationLayerSelectPartner.h"

#include "partners/ZRN_FormationPartnerDataSource.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerLayerMain.h"

namespace
{
constexpr int kLoadingSeconds = 15;
} // namespace

ZRN_FormationLayerSelectPartner::ZRN_FormationLayerSelectPartner()
    : m_nSourcePos(0)
{
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_FunctionFormation::kStandUpReply);
}

ZRN_FormationLayerSelectPartner::~ZRN_FormationLayerSelectPartner()
{
    // The table goes with the list window, which may outlive this one for a frame.
    if (m_pLayerMain)
        m_pLayerMain->setDataSource(nullptr);
}

bool ZRN_FormationLayerSelectPartner::init()
{
    if (!ZRN_Window::init())
        return false;
    preLoad();
    m_pDataSource = std::make_unique<ZRN_FormationPartnerDataSource>();
    m_pDataSource->setSelectCallBack(
        [this](engine::Node* node, ZRN_PartnerData* partner) { onPartnerSelected(node, partner); });
    m_pLayerMain = ZRN_PartnerLayerMain::create();
    if (!m_pLayerMain)
    {
        // Without a list window the source has no user, so getDataSource() returns null after a
        // failed init.
        m_pDataSource.reset();
        return false;
    }
    m_pLayerMain->setCloseCallBack([this](engine::Ref* sender) { onCloseClicked(sender); });
    m_pDataSource->refresh();
    m_pLayerMain->setDataSource(m_pDataSource.get());
    pushWindow(m_pLayerMain.get());
    return true;
}

void ZRN_FormationLayerSelectPartner::onPartnerSelected(engine::Node*, ZRN_PartnerData* partner)
{
    // The cast only checks the kind of controller; its result is not kept because the send
    // function is static.
    if (!partner || !dynamic_cast<ZRN_FunctionFormation*>(getTargetFunction()))
        return;
    // 0 is also the constructor's value, so a picker that was given no position answers a choice
    // with this message, sends nothing and stays open.
    if (m_nSourcePos == 0)
    {
        showMessage("上阵伙伴已满");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_standup(m_nSourcePos, partner->getUid());
}

void ZRN_FormationLayerSelectPartner::onCloseClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_FormationLayerSelectPartner::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    removeLoading();
    // Closed at the end of the frame: the reply is still being handed out.
    if (number == ZRN_FunctionFormation::kStandUpReply)
        callThenClose(std::function<void()>());
}
