/*
 * Fills ten rows of value and power labels from one of two sources: the bound partner, or a
 * template's attribute list when no partner is bound. A refresh picks the source, and both paths
 * fetch the attributes of types 1 and 4 ahead of the rows, because the power of types 20 and 21 is
 * worked out from them. Each path then walks kRowTypes and passes finished texts to showRow. The
 * labels are bound by name, and array index, kRowTypes entry and layout number must stay in step.
 */
#include "partners/ZRN_CardLayerDetailProperty.h"

#include <string>

#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "ui/Label.h"

ZRN_CardLayerDetailProperty::ZRN_CardLayerDetailProperty()
{
    m_szResPath = "res/card_layer_detail_property.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_CardLayerDetailProperty::~ZRN_CardLayerDetailProperty() = default;

bool ZRN_CardLayerDetailProperty::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    for (int row = 0; row < kRows; ++row)
    {
        // Layout names count from 1, so row 0 takes m_pLabelProperty1. The whole name is compared,
        // which keeps row 1 from catching m_pLabelProperty10.
        const std::string suffix = std::to_string(row + 1);
        if (("m_pLabelProperty" + suffix) == memberName)
            return assignMember(m_pLabelProperty[row], node, memberName, __FILE__, __func__, __LINE__);
        if (("m_pLabelPower" + suffix) == memberName)
            return assignMember(m_pLabelPower[row], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}

engine::MenuHandler ZRN_CardLayerDetailProperty::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerDetailProperty, onCloseClicked);
    return nullptr;
}

void ZRN_CardLayerDetailProperty::onRefresh()
{
    // The partner wins when both are there; with neither, the labels keep their text.
    if (getPartnerData())
        resetWithPartnerData();
    else if (m_pTemplate)
        setProperty(m_pTemplate->getAttributeList());
}

std::string ZRN_CardLayerDetailProperty::powerText(uint8_t type, float value, float attack, float attribute4)
{
    if (type == 20)
    {
        // The value counts in ten-thousandths of attack: 500 with an attack of 2000 gives a share
        // of 100, and the factor turns it into "+58".
        const float share = attack * value / 10000.f;
        return formatString("+%.f", static_cast<double>(share) * 0.58064516);
    }
    if (type == 21)
    {
        // The same ten-thousandths, without a factor: 500 with an attribute of 3000 gives "+150".
        const float share = attribute4 * value / 10000.f;
        return formatString("+%.f", static_cast<double>(share));
    }
    return formatString("+%d", ZRN_Attribute::getPower(type, value));
}

void ZRN_CardLayerDetailProperty::showRow(int row, const std::string& property, const std::string& power)
{
    // Each label is tested on its own, so a layout lacking one still gets the other.
    if (m_pLabelProperty[row])
        m_pLabelProperty[row]->setString(property);
    if (m_pLabelPower[row])
        m_pLabelPower[row]->setString(power);
}

void ZRN_CardLayerDetailProperty::resetWithPartnerData()
{
    const ZRN_PartnerData* partner = getPartnerData();
    if (!partner)
        return;
    const float attack = partner->getAttributeByType(1);
    const float attribute4 = partner->getAttributeByType(4);
    for (int row = 0; row < kRows; ++row)
    {
        const uint8_t type = kRowTypes[row];
        const float value = partner->getAttributeByType(type);
        showRow(row, ZRN_Attribute::getValueString(type, value), powerText(type, value, attack, attribute4));
    }
}

void ZRN_CardLayerDetailProperty::setProperty(const engine::RefVector<ZRN_Attribute>& attributes)
{
    float attack = 0.f;
    float attribute4 = 0.f;
    // A type absent from the list leaves its 0, and the power that depends on it then reads "+0".
    for (const ZRN_Attribute* attribute : attributes)
    {
        if (attribute->getType() == 1)
            attack = attribute->getValue();
        else if (attribute->getType() == 4)
            attribute4 = attribute->getValue();
    }
    for (int row = 0; row < kRows; ++row)
    {
        const uint8_t type = kRowTypes[row];
        const ZRN_Attribute* found = nullptr;
        for (const ZRN_Attribute* attribute : attributes)
            if (attribute->getType() == type)
            {
                found = attribute;
                break;
            }
        // A type the list lacks is still written, so no text of an earlier partner or template
        // stays in the row.
        if (!found)
            showRow(row, "0", "+0");
        else
            showRow(row, found->getValueString(), powerText(type, found->getValue(), attack, attribute4));
    }
}

void ZRN_CardLayerDetailProperty::onCloseClicked(engine::Ref*)
{
    callThenClose(std::function<void()>());
}
