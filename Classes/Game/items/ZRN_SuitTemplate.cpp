/*
 * Reads a suit from XML and answers which items belong to it and which bonuses a number of worn
 * parts brings. readXmlNode fills the part ids and the options; the queries then scan those short
 * lists on each call and cache nothing. A caller typically gets a number from countParts and
 * passes it to isActivated or the option queries. Option pointers handed out stay owned by the
 * suit.
 */
#include "items/ZRN_SuitTemplate.h"

#include <algorithm>

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_SuitActivateData.h"

#include "ui/ScrollView.h"

ZRN_SuitTemplate::~ZRN_SuitTemplate() = default;

bool ZRN_SuitTemplate::readXmlNode(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow fields(element);
    m_nId = fields.IntAttribute("id");
    const char* name = fields.Attribute("name");
    m_sName = name ? name : "";
    int values[kMaxParts] = {};
    uint16_t count = 0;
    const char* group = fields.Attribute("group");
    NSGameHelper::resolvIntValueFromString(group ? group : "", values, count, kMaxParts);
    // Clamped because isItemInThisSuit uses this count as the end of its search in m_nParts, which
    // has four places.
    m_nGroupCount = std::min<uint16_t>(count, kMaxParts);
    // Unused places are set to 0, which also wipes the ids of an earlier read: a group of two ids
    // leaves places 2 and 3 at 0.
    for (int i = 0; i < kMaxParts; ++i)
        m_nParts[i] = i < m_nGroupCount ? static_cast<uint16_t>(values[i]) : 0;
    // Without an "activate" child the options read before stay as they are; with one they are
    // replaced as a whole.
    if (element->FirstChildElement("activate"))
    {
        m_vOptions.clear();
        for (const tinyxml2::XMLElement* row = element->FirstChildElement("activate"); row;
             row = row->NextSiblingElement("activate"))
        {
            if (std::shared_ptr<ZRN_SuitActivateData> option = ZRN_SuitActivateData::create(row))
                m_vOptions.push_back(option);
        }
    }
    return true;
}

uint16_t ZRN_SuitTemplate::getPartItemIdByType(int index) const
{
    // A place within 0..3 that the group did not fill gives 0, not kNoPart.
    return index >= 0 && index < kMaxParts ? m_nParts[index] : kNoPart;
}

bool ZRN_SuitTemplate::isItemInThisSuit(uint16_t templateId) const
{
    // Searches the filled places alone, so the 0 padding does not make template id 0 a member.
    return std::find(m_nParts, m_nParts + m_nGroupCount, templateId) != m_nParts + m_nGroupCount;
}

bool ZRN_SuitTemplate::getActivateOptionsByPartCount(std::vector<const ZRN_SuitActivateData*>& out, int n) const
{
    if (m_vOptions.empty())
        return false;
    // Options needing 2, 3 and 4 parts with n = 3 give the first two, since lower steps stay
    // active beside higher ones.
    for (const std::shared_ptr<ZRN_SuitActivateData>& option : m_vOptions)
        if (option->getNeedAmount() <= n)
            out.push_back(option.get());
    return !out.empty();
}

const ZRN_SuitActivateData* ZRN_SuitTemplate::QueryActivateOptionByPartCount(int n) const
{
    for (const std::shared_ptr<ZRN_SuitActivateData>& option : m_vOptions)
        if (option->getNeedAmount() == n)
            return option.get();
    return nullptr;
}

unsigned ZRN_SuitTemplate::countParts(const std::vector<uint16_t>& templateIds) const
{
    // Counts list entries, not distinct parts: an id that stands twice in the list adds 2.
    return static_cast<unsigned>(std::count_if(templateIds.begin(), templateIds.end(),
                                                [this](uint16_t id) { return isItemInThisSuit(id); }));
}

bool ZRN_SuitTemplate::isActivated(unsigned wornParts) const
{
    return std::any_of(m_vOptions.begin(), m_vOptions.end(),
                       [wornParts](const std::shared_ptr<ZRN_SuitActivateData>& option) {
                           return option->isActivatedBy(wornParts);
                       });
}

std::shared_ptr<ZRN_SuitTemplate> ZRN_SuitTemplate::create(const tinyxml2::XMLElement* element)
{
    auto suit = std::make_shared<ZRN_SuitTemplate>();
    return suit->readXmlNode(element) ? suit : nullptr;
}

uint8_t ZRN_SuitTemplate::getSuitStar() const
{
    // The first part stands for the whole suit. With an empty group the lookup runs with id 0, the
    // padding value.
    const ZRN_ItemTemplate* part =
        ZRN_ItemTemplateData::hasInstance() ? ZRN_ItemTemplateData::getInstance()->getItemTemplate(m_nParts[0]) : nullptr;
    return part ? part->getItemStar() : 0;
}

engine::ScrollView* ZRN_SuitTemplate::createActivateAttrPanelByCount(uint16_t wornParts, const engine::Size& size) const
{
    engine::ScrollView* view = engine::ScrollView::create(size);
    view->setDirection(engine::ScrollView::Direction::Vertical);
    engine::Node* container = view->getContainer();
    std::vector<engine::Node*> panels;
    float total = 0.f;
    // First pass: the panels are built and their heights summed, as the positions below count down
    // from the total.
    for (const std::shared_ptr<ZRN_SuitActivateData>& option : m_vOptions)
    {
        panels.push_back(option->createActivatePanelByCount(wornParts, size.width));
        total += panels.back()->getContentSize().height;
    }
    view->setContentSize(engine::Size(size.width, total));
    float top = total;
    for (size_t i = 0; i < panels.size(); ++i)
    {
        // Lowered before placing, so top is the panel's lower edge. Heights 30 and 50 total 80:
        // the first panel goes to y 50, the second to y 0.
        top -= panels[i]->getContentSize().height;
        panels[i]->setPosition(engine::Vec2(0.f, top));
        container->addChild(panels[i], 0, static_cast<int>(i));
    }
    // Lines the top of the content up with the top of the view: a height of 60 over a total of 80
    // gives y -20, which shows the first panel and leaves the overflow below.
    container->setPosition(engine::Vec2(0.f, size.height - total));
    return view;
}
