/*
 * Lets the player pick one owned item of a given type and asks for it to be worn by a target
 * partner. init(itemType) fills a data source from the inventory, wires its selector to
 * onSelectItem() and pushes a list window showing it. The target uid and the equipment position
 * are read only when an item is chosen, so the opener must set both before that. Choosing sends
 * the request behind a loading cover; the picker closes later, when the reply reaches
 * onMsgDeliver().
 */
#include "partners/ZRN_FormationLayerSelectItem.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_NodeItemUnit.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_ItemDataSource.h"
#include "partners/ZRN_ItemLayerShow.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr uint8_t kEquipPositions = 6;
// The inventory's reply to putting equipment on.
constexpr int kEquipUpReply = 10612;
} // namespace

ZRN_FormationLayerSelectItem::ZRN_FormationLayerSelectItem()
    : m_nSourcePos(0), m_nTargetUid(0)
{
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(kEquipUpReply);
}

ZRN_FormationLayerSelectItem::~ZRN_FormationLayerSelectItem()
{
    // The table goes with the list window, which may outlive this one for a frame.
    if (m_pLayerShow)
        m_pLayerShow->setDataSource(nullptr);
}

// The plain window; init(itemType) fills it.
bool ZRN_FormationLayerSelectItem::init()
{
    return ZRN_Window::init();
}

bool ZRN_FormationLayerSelectItem::init(int itemType)
{
    preLoad();
    m_pDataSource = std::make_unique<ZRN_ItemDataSource>();
    m_pDataSource->setItems(ZRN_ItemDataCenter::hasInstance()
                                ? ZRN_ItemDataCenter::getInstance()->queryItemsByType(itemType)
                                : nullptr);
    m_pLayerShow = ZRN_ItemLayerShow::create();
    if (!m_pLayerShow)
    {
        // Dropped again so that a failed init leaves no source without a list window to show it.
        m_pDataSource.reset();
        return false;
    }
    m_pLayerShow->setCloseCallBack([this](engine::Ref* sender) { onCloseClicked(sender); });
    m_pDataSource->setUsage(ZRN_NodeItemUnit::kUsageChoose);
    m_pSelector = std::make_unique<ZRN_ItemSelector>();
    m_pSelector->choose = [this](ZRN_ItemData* item) { onSelectItem(item); };
    // The source gets a bare pointer while this window keeps ownership, so the selector must live
    // as long as the source can report a choice.
    m_pDataSource->setSelector(m_pSelector.get());
    m_pDataSource->refresh();
    // Handed over last, once items, usage and selector are set and refreshed, so the list window
    // starts with a complete source.
    m_pLayerShow->setDataSource(m_pDataSource.get());
    pushWindow(m_pLayerShow.get());
    return true;
}

void ZRN_FormationLayerSelectItem::onSelectItem(ZRN_ItemData* item)
{
    // Position 0, the constructor's value, is refused too: without setSourcePos() a choice sends
    // nothing.
    if (!item || m_nSourcePos < 1 || m_nSourcePos > kEquipPositions || !ZRN_ItemDataCenter::hasInstance())
        return;
    showLoading(kLoadingSeconds, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_up_equip(m_nTargetUid, m_nSourcePos, item->getUid(),
                                                         item->getTargetPartnerID());
}

void ZRN_FormationLayerSelectItem::onCloseClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_FormationLayerSelectItem::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    removeLoading();
    if (number != kEquipUpReply)
        return;
    // Climbs through all ancestors, as the formation window need not be the direct parent. When
    // none is found the picker stays open with only its loading cover lifted.
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* formation = dynamic_cast<ZRN_FormationLayerMain*>(node))
        {
            formation->dirtyWindow();
            // Closed at the end of the frame: the reply is still being handed out.
            callThenClose(std::function<void()>());
            return;
        }
}
