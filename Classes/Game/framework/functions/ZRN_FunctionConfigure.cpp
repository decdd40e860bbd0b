/*
 * Reads the function table and the help rules from XML and answers questions about unlock levels,
 * restrictions and help texts. load() reads both files; each reader keeps the text it last
 * accepted so that unchanged bytes are not parsed again. Lookups scan the loaded lists and return
 * borrowed pointers, which the rest of the class uses to choose levels and build rule nodes.
 * destroy() drops the function rows but leaves the rules in hand.
 */
#include "framework/functions/ZRN_FunctionConfigure.h"

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/NSTextFormat.h"
#include "framework/windows/ZRN_Fonts.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/functions/ZRN_RulePartnerSource.h"
#include "framework/functions/ZRN_Function.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Label.h"

namespace
{
// Scans in list order, so when several records share a type the earliest one wins.
template <class T>
T* firstOfType(const engine::RefVector<T>& records, int type)
{
    for (T* record : records)
        if (static_cast<int>(record->getType()) == type)
            return record;
    return nullptr;
}

// A missing element or attribute leaves the level as it was, so a reload does not reset it to 0.
// Levels are held in 16 bits and must fit 0 to 65535.
void readLevel(const tinyxml2::XMLElement* element, const char* name, uint16_t& level)
{
    if (element && element->Attribute(name))
        level = static_cast<uint16_t>(ZRN_XmlRow(element).UnsignedAttribute(name, level));
}
} // namespace

ZRN_FunctionConfigure::ZRN_FunctionConfigure()
    : m_nPartnerUpdateLevel(0), m_nPartnerEnhanceLevel(0), m_nPartnerFateLevel(0), m_nEquipUpdateLevel(0),
      m_nEquipEnhanceLevel(0), m_nEquipShopLevel(0), m_nItemShopLevel(0), m_nRepuShopLevel(0)
{
}

ZRN_FunctionConfigure::~ZRN_FunctionConfigure() = default;

bool ZRN_FunctionConfigure::load()
{
    // Both results are taken before they are combined, so a failure in the function table does not
    // keep the rules from being read.
    const bool functions = init();
    const bool rules = loadRule();
    return functions && rules;
}

void ZRN_FunctionConfigure::destroy()
{
    m_vFunctionItems.clear();
    m_vRestricts.clear();
    m_vSheetNames.clear();
    // The document and its text are dropped together, which makes the next init() parse again. The
    // rules and their text also stay together, so loadRule() can still take its shortcut. The
    // sub-feature levels keep their values.
    m_pFunctionsDocument.reset();
    m_strFunctionsText.clear();
}

bool ZRN_FunctionConfigure::init()
{
    std::string text;
    std::string readName;
    if (!ZRN_XmlFile::readText(kFunctionsFile, text, readName))
        return false;
    // The table is loaded twice in a row: the same bytes parse to the same document.
    if (!m_pFunctionsDocument || text != m_strFunctionsText)
    {
        m_pFunctionsDocument = ZRN_XmlFile::parseText(text, readName);
        m_strFunctionsText = std::move(text);
    }
    const tinyxml2::XMLElement* root = m_pFunctionsDocument->FirstChildElement();
    if (!root)
        return false;
    // Rows are appended even when the parsed document is reused. After two calls without destroy()
    // each row is present twice, and since lookups take the first match, the earlier rows answer.
    ZRN_XmlFile::readNodes4Tinyxml2Data(root, "page|function", [this](const tinyxml2::XMLElement* element) {
        auto* item = new ZRN_FunctionItem();
        item->readXmlData(element);
        m_vFunctionItems.pushBack(item);
        // The list holds its own reference, so the one from new is given up here and the list
        // alone keeps the row alive.
        item->release();
        return true;
    });
    readRestricts(root->FirstChildElement("restricts"));
    return true;
}

void ZRN_FunctionConfigure::readRestricts(const tinyxml2::XMLElement* restricts)
{
    if (!restricts)
        return;
    const tinyxml2::XMLElement* partner = restricts->FirstChildElement("partner");
    readLevel(partner, "levelUp", m_nPartnerUpdateLevel);
    readLevel(partner, "enhance", m_nPartnerEnhanceLevel);
    readLevel(partner, "fate", m_nPartnerFateLevel);
    const tinyxml2::XMLElement* equip = restricts->FirstChildElement("equip");
    readLevel(equip, "levelUp", m_nEquipUpdateLevel);
    readLevel(equip, "enhance", m_nEquipEnhanceLevel);
    const tinyxml2::XMLElement* shop = restricts->FirstChildElement("shop");
    readLevel(shop, "item", m_nItemShopLevel);
    readLevel(shop, "equip", m_nEquipShopLevel);
    readLevel(shop, "repu", m_nRepuShopLevel);
}

bool ZRN_FunctionConfigure::loadRule()
{
    std::string text;
    std::string readName;
    if (!ZRN_XmlFile::readText(kRulesFile, text, readName))
        return false;
    // The rules in hand were read from these very bytes: reading them again changes nothing.
    if (!m_vRules.empty() && text == m_strRulesText)
        return true;
    auto file = engine::RefPtr<ZRN_XmlFile>::adopt(new ZRN_XmlFile());
    file->readDocument(*ZRN_XmlFile::parseText(text, readName), kRulesFile);
    engine::RefArray* nodes = engine::RefArray::create();
    if (!file->queryNodesByName("Rules|Rule", nodes) || nodes->count() == 0)
        return false;
    // From here on the new rules are known to exist. Recording the text and clearing the list only
    // now means that a file without rules leaves the old rules usable and is not remembered as
    // loaded.
    m_strRulesText = std::move(text);
    m_vRules.clear();
    for (engine::Ref* object : *nodes)
    {
        auto* rule = new ZRN_RuleData();
        rule->readXmlNode(static_cast<ZRN_XmlNode*>(object));
        m_vRules.pushBack(rule);
        rule->release();
    }
    return true;
}

ZRN_FunctionItem* ZRN_FunctionConfigure::queryFunctionItemByType(int type) const
{
    for (ZRN_FunctionItem* item : m_vFunctionItems)
        if (item->getFunctionType() == type)
            return item;
    return nullptr;
}

ZRN_ActivatyRestrict* ZRN_FunctionConfigure::queryActivatRestrictItemByType(int type) const
{
    return firstOfType(m_vRestricts, type);
}

ZRN_RuleData* ZRN_FunctionConfigure::queryRuleData(int type) const
{
    return firstOfType(m_vRules, type);
}

uint16_t ZRN_FunctionConfigure::getFunctionLimitLevel(int type) const
{
    // The three shops take their level from the restricts section, even if the table also has a
    // row for them: 1209 gives the equipment shop level whatever need level its row holds. A shop
    // level that was never read is 0.
    switch (type)
    {
    case 1207:
        return m_nRepuShopLevel;
    case 1209:
        return m_nEquipShopLevel;
    case 1202:
        return m_nItemShopLevel;
    default:
    {
        const ZRN_FunctionItem* item = queryFunctionItemByType(type);
        return item ? item->getNeedLevel() : 0;
    }
    }
}

bool ZRN_FunctionConfigure::getIsRoleOutOfRestrict(int type) const
{
    // A restriction decides alone when there is one; the row's need level is then not looked at.
    if (const ZRN_ActivatyRestrict* restrict = queryActivatRestrictItemByType(type))
        return restrict->isActivated();
    if (const ZRN_FunctionItem* item = queryFunctionItemByType(type))
        return ZRN_RoleLevelSource::level() >= item->getNeedLevel();
    // An unknown type is refused here, although getFunctionLimitLevel() reports level 0 for it and
    // ZRN_Function::getIsOpened() lets it through.
    return false;
}

engine::Node* ZRN_FunctionConfigure::createRuleNode(int type, const engine::Size& size) const
{
    const ZRN_RuleData* rule = queryRuleData(type);
    if (!rule)
        return nullptr;
    // Types 314 and 315 go through the rich text path even when their rule is marked plain,
    // because their content needs the partner's name filled in.
    const bool partnerRule = type == kQixiaLimitedRule || type == kQixiaPointsRule;
    if (!rule->getRichText() && !partnerRule)
    {
        engine::Label* label = engine::Label::createWithSystemFont(rule->getContent(), MESSAGEFONT, kRuleFontSize);
        // Only the width limits a plain label; the height of the requested size is not used.
        label->setMaxLineWidth(size.width);
        return label;
    }
    ZRN_RichText* text = ZRN_RichText::create();
    // Fitting to the content is turned off before the size is set, so that the text is laid out in
    // the requested area.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(size);
    text->setRichText(partnerRule ? fillPartnerName(type, rule->getContent()) : rule->getContent());
    return text;
}

std::string ZRN_FunctionConfigure::fillPartnerName(int type, const std::string& content) const
{
    // Without a living manager there are no controllers to ask, and the rule text comes out empty
    // rather than showing an unfilled placeholder.
    if (!ZRN_FunctionManager::isAlive())
        return std::string();
    // The first controller that is also a ZRN_RulePartnerSource settles the answer. If it has no
    // name for this type the result is empty, and later controllers are not asked.
    for (const ZRN_Function* function : ZRN_FunctionManager::getInstance()->getFunctions())
        if (auto* source = dynamic_cast<const ZRN_RulePartnerSource*>(function))
        {
            std::string name;
            return source->getRulePartnerName(type, name) ? NSTextFormat::fillFirstPlaceholder(content, name)
                                                          : std::string();
        }
    return std::string();
}

void ZRN_FunctionConfigure::loadResource2SpriteCache() const
{
    for (const std::string& sheet : m_vSheetNames)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void ZRN_FunctionConfigure::removeResourceFromCache() const
{
    // Goes by the same names as the loading, so it has to run before destroy() clears them;
    // afterwards the loop would remove nothing.
    for (const std::string& sheet : m_vSheetNames)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}
