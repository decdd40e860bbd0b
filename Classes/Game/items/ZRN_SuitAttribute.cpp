/*
 * Turns one XML row into a bonus and the bonus into display text. create builds an object and
 * hands it out when readXmlNode accepts the element; getAttrDescribe then looks the type up in a
 * fixed text table, and createAttrPanel wraps that text in a label.
 */
#include "items/ZRN_SuitAttribute.h"

#include <cstdio>

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"
#include "framework/windows/ZRN_Fonts.h"

#include "ui/Label.h"

namespace
{
struct BonusText
{
    int type;
    const char* format;
    bool percent;
};

// Types 17 to 20 have no row here, so they describe as an empty string. The format and the flag of
// a row go together: the flag decides whether the value is divided by 100 before it is printed.
const BonusText kTexts[] = {
    {1, "攻击+%d", false},     {2, "生命+%d", false},     {3, "破甲+%d", false},        {4, "物防+%d", false},
    {5, "法穿+%d", false},     {6, "法防+%d", false},     {7, "暴击+%d", false},        {8, "韧性+%d", false},
    {9, "命中+%d", false},     {10, "闪避+%d", false},    {11, "初始怒气+%d", false},   {12, "怒气上限+%d", false},
    {13, "吸血+%d%%", true},   {14, "反弹+%d%%", true},   {15, "击晕+%d", false},       {16, "抗晕+%d", false},
    {21, "伤害加成+%d%%", true}, {22, "伤害减免+%d%%", true},
};
} // namespace

bool ZRN_SuitAttribute::readXmlNode(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nType = row.IntAttribute("type");
    m_nValue = row.IntAttribute("Value");
    return true;
}

std::string ZRN_SuitAttribute::getAttrDescribe() const
{
    for (const BonusText& text : kTexts)
        if (text.type == m_nType)
        {
            char buffer[64];
            // Integer division drops the remainder: type 13 with value 550 gives 5 and prints
            // "吸血+5%".
            std::snprintf(buffer, sizeof buffer, text.format, text.percent ? m_nValue / 100 : m_nValue);
            return buffer;
        }
    return std::string();
}

std::shared_ptr<ZRN_SuitAttribute> ZRN_SuitAttribute::create(const tinyxml2::XMLElement* element)
{
    auto attribute = std::make_shared<ZRN_SuitAttribute>();
    return attribute->readXmlNode(element) ? attribute : nullptr;
}

engine::Label* ZRN_SuitAttribute::createAttrPanel(float fontSize) const
{
    return engine::Label::createWithSystemFont(getAttrDescribe(), MESSAGEFONT, fontSize);
}
