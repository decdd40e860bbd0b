#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "framework/functions/ZRN_ActivatyRestrict.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/functions/ZRN_RuleData.h"
#include "framework/tables/ZRN_Singleton.h"

namespace engine
{
class Node;
}

// The function table: per function type its unlock level, name and pictures
// (config/functions.xml, which also holds the unlock levels of a few sub-features), and the
// help rules of the functions (config/rules.xml).
//
// config/functions.xml:  <root> <page> <function type= level= name= enable= disable= ... /> </page>
//                        <restricts> <partner levelUp= enhance= fate=/> <equip levelUp= enhance=/>
//                        <shop item= equip= repu=/> </restricts> </root>
// config/rules.xml:      <Rules> <Rule functionType= richText= content=/> </Rules>
class ZRN_FunctionConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_FunctionConfigure>
{
public:
    static constexpr const char* kFunctionsFile = "config/functions.xml";
    static constexpr const char* kRulesFile = "config/rules.xml";
    static constexpr float kRuleFontSize = 24.0f;
    // The help texts of the partner-draw event, filled with the featured partner's name.
    static constexpr int kQixiaLimitedRule = 314;
    static constexpr int kQixiaPointsRule = 315;

    ZRN_FunctionConfigure();
    ~ZRN_FunctionConfigure() override;

    // init(), then loadRule(); true when both succeed.
    bool load() override;
    // Empties the function rows, the restrictions and the sheet names; the rules stay.
    void destroy() override;

    // Appends the rows of config/functions.xml (the list is not emptied first) and reads the
    // sub-feature levels; false when the file cannot be read.
    virtual bool init();
    // Replaces the rules by those of config/rules.xml; false, changing nothing, when the file
    // or its rules are missing.
    virtual bool loadRule();

    virtual uint16_t getPartnerUpdateLevel() const { return m_nPartnerUpdateLevel; }
    virtual uint16_t getPartnerEnhanceLevel() const { return m_nPartnerEnhanceLevel; }
    virtual uint16_t getPartnerFateLevel() const { return m_nPartnerFateLevel; }
    virtual uint16_t getEquipUpdateLevel() const { return m_nEquipUpdateLevel; }
    virtual uint16_t getEquipEnhanceLevel() const { return m_nEquipEnhanceLevel; }
    virtual uint16_t getEquipShopLevel() const { return m_nEquipShopLevel; }
    virtual uint16_t getItemShopLevel() const { return m_nItemShopLevel; }
    virtual uint16_t getRepuShopLevel() const { return m_nRepuShopLevel; }

    // The first row, restriction or rule of the type; null when there is none.
    ZRN_FunctionItem* queryFunctionItemByType(int type) const;
    ZRN_ActivatyRestrict* queryActivatRestrictItemByType(int type) const;
    ZRN_RuleData* queryRuleData(int type) const;

    // The level that opens a function: the shop levels for the three shops (1202 item,
    // 1207 reputation, 1209 equipment), else the row's need level; 0 without a row.
    uint16_t getFunctionLimitLevel(int type) const;
    // With a restriction of the type, whether the player meets it; else with a row, whether
    // the player's level reaches its need level; else false.
    bool getIsRoleOutOfRestrict(int type) const;

    // The help text of a function as an autoreleased node laid out to the size: a system-font
    // label for a plain rule, rich text for a rich one. The partner-draw texts are rich text
    // holding the featured partner's name, empty while the event or the partner is unknown.
    // Null when the type has no rule.
    engine::Node* createRuleNode(int type, const engine::Size& size) const;

    void loadResource2SpriteCache() const;
    void removeResourceFromCache() const;

    const engine::RefVector<ZRN_FunctionItem>& getFunctionItems() const { return m_vFunctionItems; }
    const engine::RefVector<ZRN_RuleData>& getRules() const { return m_vRules; }

private:
    void readRestricts(const tinyxml2::XMLElement* restricts);
    // The text of a rule of types 314 and 315: the content with the featured partner's name.
    std::string fillPartnerName(int type, const std::string& content) const;

    uint16_t m_nPartnerUpdateLevel;
    uint16_t m_nPartnerEnhanceLevel;
    uint16_t m_nPartnerFateLevel;
    uint16_t m_nEquipUpdateLevel;
    uint16_t m_nEquipEnhanceLevel;
    uint16_t m_nEquipShopLevel;
    uint16_t m_nItemShopLevel;
    uint16_t m_nRepuShopLevel;
    engine::RefVector<ZRN_FunctionItem> m_vFunctionItems;
    engine::RefVector<ZRN_ActivatyRestrict> m_vRestricts;
    engine::RefVector<ZRN_RuleData> m_vRules;
    std::vector<std::string> m_vSheetNames;
    // The text of the function table last read and its document, and the text the rules in
    // hand were read from: a second load of unchanged bytes skips the parse.
    std::string m_strFunctionsText;
    std::shared_ptr<tinyxml2::XMLDocument> m_pFunctionsDocument;
    std::string m_strRulesText;
};
