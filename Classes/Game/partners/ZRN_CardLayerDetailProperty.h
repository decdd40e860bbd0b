#pragma once

#include "base/RefVector.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "partners/ZRN_PartnerAblity.h"

namespace engine
{
class Label;
}

// The attribute detail window: ten attributes of the bound partner (or of a template's list,
// as the table gives them) with their share of fight power.
//
// Layout "res/card_layer_detail_property.ccbi" (full-screen touch blocker):
//   m_pLabelProperty1 .. m_pLabelProperty10  labels  values of the types 2, 1, 4, 6, 9, 10,
//                                                    7, 8, 20, 21
//   m_pLabelPower1 .. m_pLabelPower10        labels  their fight-power shares
//   handler "onCloseClicked" (menu item)
class ZRN_CardLayerDetailProperty : public ZRN_ResWindow, public ZRN_PartnerAblity
{
public:
    static constexpr int kRows = 10;
    static constexpr uint8_t kRowTypes[kRows] = {2, 1, 4, 6, 9, 10, 7, 8, 20, 21};

    ENGINE_CREATE_FUNC(ZRN_CardLayerDetailProperty)
    ~ZRN_CardLayerDetailProperty() override;

    void onFinishedInitialize() override {}
    void onResetWnd() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onRefresh() override;

    // Rows from a template's attribute list.
    void setProperty(const engine::RefVector<ZRN_Attribute>& attributes);
    // Rows from the bound partner.
    void resetWithPartnerData();

    engine::Label* getLabelProperty(int row) const { return m_pLabelProperty[row].get(); }
    engine::Label* getLabelPower(int row) const { return m_pLabelPower[row].get(); }

    // The power text of a row: type 20 from attack, type 21 from the attribute of type 4.
    static std::string powerText(uint8_t type, float value, float attack, float attribute4);

protected:
    ZRN_CardLayerDetailProperty();

private:
    void onCloseClicked(engine::Ref* sender);
    void showRow(int row, const std::string& property, const std::string& power);

    engine::RefPtr<engine::Label> m_pLabelProperty[kRows];
    engine::RefPtr<engine::Label> m_pLabelPower[kRows];
};
