/*
 * Reads one suit option from XML and presents its bonus as a single string or as a panel of
 * labels. create returns an option only after readXmlNode succeeds. The panel is built anew on
 * each call from the stored attributes, and the worn count affects nothing but its colour.
 */
#include "items/ZRN_SuitActivateData.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"
#include "framework/windows/ZRN_Fonts.h"
#include "items/ZRN_SuitAttribute.h"

#include "scene/Node.h"
#include "ui/Label.h"

#include <cstdio>
#include <vector>

namespace
{
constexpr float kLineSize = 24.f;
constexpr float kLineGap = 4.8f;
const engine::Color3B kActive(0, 250, 124);
const engine::Color3B kInactive(195, 200, 206);
} // namespace

ZRN_SuitActivateData::~ZRN_SuitActivateData() = default;

bool ZRN_SuitActivateData::readXmlNode(const tinyxml2::XMLElement* element)
{
    // Tested before any field changes, so a failed read leaves the option as it was.
    if (!element || !element->FirstChildElement("attr"))
        return false;
    m_nNeedAmount = static_cast<uint16_t>(ZRN_XmlRow(element).UnsignedAttribute("needAmount"));
    m_vAttributes.clear();
    for (const tinyxml2::XMLElement* attr = element->FirstChildElement("attr"); attr;
         attr = attr->NextSiblingElement("attr"))
    {
        // An attribute that cannot be created is skipped, and the option still counts as read,
        // even with none left.
        if (std::shared_ptr<ZRN_SuitAttribute> attribute = ZRN_SuitAttribute::create(attr))
            m_vAttributes.push_back(attribute);
    }
    return true;
}

std::string ZRN_SuitActivateData::getAllSuitAttributeString() const
{
    std::string text;
    for (const std::shared_ptr<ZRN_SuitAttribute>& attribute : m_vAttributes)
        text += attribute->getAttrDescribe() + "  ";
    return text;
}

std::shared_ptr<ZRN_SuitActivateData> ZRN_SuitActivateData::create(const tinyxml2::XMLElement* element)
{
    auto option = std::make_shared<ZRN_SuitActivateData>();
    return option->readXmlNode(element) ? option : nullptr;
}

engine::Node* ZRN_SuitActivateData::createActivatePanelByCount(unsigned wornParts, float width) const
{
    // One colour serves all lines. With 4 parts needed, 3 worn give grey and 4 give green.
    const engine::Color3B& colour = isActivatedBy(wornParts) ? kActive : kInactive;
    char head[64];
    std::snprintf(head, sizeof(head), "   装备%d件:", m_nNeedAmount);
    // The head line comes first, so its tag is 0 and the attributes follow from 1.
    std::vector<engine::Label*> lines = {engine::Label::createWithSystemFont(head, MESSAGEFONT, kLineSize)};
    for (const std::shared_ptr<ZRN_SuitAttribute>& attribute : m_vAttributes)
        lines.push_back(attribute->createAttrPanel(kLineSize));
    const float n = static_cast<float>(lines.size());
    // n includes the head line: two attributes make it 3, and the height is 4 * 24 + 3 * 4.8 =
    // 110.4.
    const float height = (n + 1) * kLineSize + n * kLineGap;
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(width, height));
    for (size_t i = 0; i < lines.size(); ++i)
    {
        engine::Label* line = lines[i];
        const float index = static_cast<float>(i);
        line->setColor(colour);
        // Half the width as x puts the left edge of a centre-anchored line at 0. Each index lowers
        // y by 12 + 24; at height 110.4 the lines sit at 98.4, 62.4 and 26.4.
        line->setPosition(engine::Vec2(line->getContentSize().width / 2,
                                       height - ((index + 1) * kLineSize * 0.5f + index * kLineSize)));
        panel->addChild(line, 0, static_cast<int>(i));
    }
    return panel;
}
