#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

struct ZRN_ItemSelector;
class ZRN_ItemData;
class ZRN_ItemDataSource;
class ZRN_ItemLayerShow;

// The formation's equipment picker: the owned items of one type; the one chosen is put on the
// target partner at the equipment position (10611). The reply (10612) closes the picker when it
// stands on a formation window, which it marks dirty. No layout of its own: the list window is
// its body.
class ZRN_FormationLayerSelectItem : public ZRN_FunctionWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_FormationLayerSelectItem)
    ~ZRN_FormationLayerSelectItem() override;

    bool init() override;
    virtual bool init(int itemType);
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual uint8_t getSourcePos() const { return m_nSourcePos; }
    virtual void setSourcePos(uint8_t position) { m_nSourcePos = position; }
    virtual uint64_t getTargetUid() const { return m_nTargetUid; }
    virtual void setTargetUid(uint64_t uid) { m_nTargetUid = uid; }

    // Nothing for a null item or a position outside 1..6.
    void onSelectItem(ZRN_ItemData* item);
    void onCloseClicked(engine::Ref* sender);

    ZRN_ItemLayerShow* getLayerShow() const { return m_pLayerShow.get(); }
    ZRN_ItemDataSource* getDataSource() const { return m_pDataSource.get(); }

protected:
    ZRN_FormationLayerSelectItem();

private:
    std::unique_ptr<ZRN_ItemDataSource> m_pDataSource;
    engine::RefPtr<ZRN_ItemLayerShow> m_pLayerShow;
    std::unique_ptr<ZRN_ItemSelector> m_pSelector;
    uint8_t m_nSourcePos;
    uint64_t m_nTargetUid;
};
