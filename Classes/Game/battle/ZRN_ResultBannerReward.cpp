/*
 * Wraps one label behind a text setter. Both number setters format in decimal and go through
 * setString, and getString reads the text back from the label, so the banner itself keeps no
 * second copy.
 */
#include "battle/ZRN_ResultBannerReward.h"

#include "ui/Label.h"

#include <string>

ZRN_ResultBannerReward::ZRN_ResultBannerReward(const std::string& layout)
{
    m_szResPath = layout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ResultBannerReward* ZRN_ResultBannerReward::create(const std::string& layout)
{
    return initialised(new ZRN_ResultBannerReward(layout));
}

bool ZRN_ResultBannerReward::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelValue);
    return false;
}

void ZRN_ResultBannerReward::setString(const std::string& text)
{
    // Without a bound label the text is dropped, and getString later returns an empty string.
    if (m_pLabelValue)
        m_pLabelValue->setString(text);
}

void ZRN_ResultBannerReward::setValue(uint32_t value)
{
    setString(std::to_string(value));
}

void ZRN_ResultBannerReward::setValue64(uint64_t value)
{
    setString(std::to_string(value));
}

std::string ZRN_ResultBannerReward::getString() const
{
    return m_pLabelValue ? m_pLabelValue->getString() : std::string();
}
