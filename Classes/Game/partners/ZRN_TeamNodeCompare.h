#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// One row of the team comparison: a partner's icon, name and level. A click passes the
// partner's type id to the detail callback.
//
// Layout "res/formation_node_compare.ccbi": m_pNodeIcon, m_pLabelName (the level),
// m_pMenuRoot, m_pLabelPower (the name), m_pNodeSize (its size is the row's); menu handler
// "onDetailClicked".
class ZRN_TeamNodeCompare : public ZRN_ResWindow
{
public:
    using DetailCallback = std::function<void(uint16_t typeId)>;

    ENGINE_CREATE_FUNC(ZRN_TeamNodeCompare)
    ~ZRN_TeamNodeCompare() override;

    // Measured once from a created row; (-1, -1) until then.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;

    // An unknown type id leaves the row empty; it still calls back with the id.
    void setDetail(uint16_t typeId, uint16_t level, uint16_t rank);
    void setDetailCallBack(const DetailCallback& callback) { m_detailCallback = callback; }
    uint16_t getTypeId() const { return m_nTypeId; }
    void onDetailClicked(engine::Ref* sender);

protected:
    ZRN_TeamNodeCompare();

private:
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pMenuRoot;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Node> m_pNodeSize;
    uint16_t m_nTypeId;
    DetailCallback m_detailCallback;
};
