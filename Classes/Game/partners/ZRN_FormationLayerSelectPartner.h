#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

class ZRN_FormationPartnerDataSource;
class ZRN_PartnerData;
class ZRN_PartnerLayerMain;

// The formation's partner picker: the list of the partners outside the formation; the one
// chosen is put up at the target position (10407). The stand-up reply closes the picker; the
// window below shows its result. No layout of its own: the list window is its body.
class ZRN_FormationLayerSelectPartner : public ZRN_FunctionWindow
{
public:
    ENGINE_CREATE_FUNC(ZRN_FormationLayerSelectPartner)
    ~ZRN_FormationLayerSelectPartner() override;

    bool init() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual void onPartnerSelected(engine::Node* node, ZRN_PartnerData* partner);
    virtual void onCloseClicked(engine::Ref* sender);
    // The position the chosen partner goes to; 0 when no position is free.
    virtual uint8_t getSourcePos() const { return m_nSourcePos; }
    virtual void setSourcePos(uint8_t position) { m_nSourcePos = position; }

    ZRN_PartnerLayerMain* getLayerMain() const { return m_pLayerMain.get(); }
    ZRN_FormationPartnerDataSource* getDataSource() const { return m_pDataSource.get(); }

protected:
    ZRN_FormationLayerSelectPartner();

private:
    std::unique_ptr<ZRN_FormationPartnerDataSource> m_pDataSource;
    engine::RefPtr<ZRN_PartnerLayerMain> m_pLayerMain;
    uint8_t m_nSourcePos;
};
