#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "base/Size.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"
#include "scene/Layer.h"

class ZRN_ItemData;
class ZRN_ItemLayerDetailMain;
class ZRN_ItemLayerExchangeEquip;
struct ZRN_ItemSelector;

namespace engine
{
class TableView;
}

// The bag's free pieces of one equipment type, in item cells with an equip button that sends
// the wear request for the target partner (10611). A successful reply (10612) closes the
// exchange pop-up and the detail window that opened it once the partner wears a piece of the
// type; refusals show their texts and keep both.
class ZRN_LayerEquipExchange : public engine::Layer, public ZRN_MsgDeliver
{
public:
    static constexpr int kEquipUpReply = 10612;

    ~ZRN_LayerEquipExchange() override;

    // Null when the inventory has no list of the type.
    static ZRN_LayerEquipExchange* create(int type, uint64_t partnerUid);

    using engine::Layer::init;
    virtual bool init(int type, uint64_t partnerUid);
    // Reloads the table and scrolls it to the top.
    virtual void refresh();
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual uint64_t getPartnerUID() const { return m_nOwnPartnerUid; }
    virtual void setPartnerUID(uint64_t uid) { m_nOwnPartnerUid = uid; }

    // The layer's size and, once it exists, the table's view size.
    void setContentSize(const engine::Size& size) override;
    void onEquipExchange(ZRN_ItemData* item);

    void setDetailWindow(ZRN_ItemLayerDetailMain* window) { m_pDetailWindow = window; }
    void setExchangeWindow(ZRN_ItemLayerExchangeEquip* window) { m_pExchangeWindow = window; }
    int getCount() { return m_pSource ? m_pSource->getCount() : 0; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    ZRN_SelectUnitDataSource<ZRN_ItemData>* getDataSource() const { return m_pSource.get(); }

protected:
    ZRN_LayerEquipExchange();

private:
    void closeWindows();

    uint8_t m_nType;
    uint64_t m_nPartnerUid;
    uint64_t m_nOwnPartnerUid;
    ZRN_ItemLayerDetailMain* m_pDetailWindow;
    ZRN_ItemLayerExchangeEquip* m_pExchangeWindow;
    engine::RefPtr<engine::TableView> m_pTableView;
    std::unique_ptr<ZRN_SelectUnitDataSource<ZRN_ItemData>> m_pSource;
    std::unique_ptr<ZRN_ItemSelector> m_pSelector;
    engine::Size m_cellSize;
    int m_nClickIndex;
};
