#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZRN_SuitActivateData;

namespace engine
{
class ScrollView;
struct Size;
} // namespace engine

namespace tinyxml2
{
class XMLElement;
}

// A suit: a name, up to four part templates and the activation options in file order. An
// option is active for a partner wearing at least its needed number of the suit's parts;
// several options can be active at once.
class ZRN_SuitTemplate
{
public:
    static constexpr int kMaxParts = 4;
    static constexpr uint16_t kNoPart = 0xffff;

    virtual ~ZRN_SuitTemplate();
    // A new suit read from the element; null when reading fails.
    static std::shared_ptr<ZRN_SuitTemplate> create(const tinyxml2::XMLElement* element);

    // "id", "name", "group" (at most four ids) and the "activate" children (those without
    // attributes are dropped); false for a null element.
    virtual bool readXmlNode(const tinyxml2::XMLElement* element);
    virtual int getId() const { return m_nId; }
    virtual uint16_t getGroupCount() const { return m_nGroupCount; }
    const std::string& getSuitName() const { return m_sName; }
    const uint16_t* getParts() const { return m_nParts; }
    // The part at index 0..3; 0xffff for any other index.
    uint16_t getPartItemIdByType(int index) const;
    bool isItemInThisSuit(uint16_t templateId) const;
    const std::vector<std::shared_ptr<ZRN_SuitActivateData>>& getActivateOptions() const { return m_vOptions; }
    // Appends the options needing at most n worn parts, in order; whether any was appended.
    bool getActivateOptionsByPartCount(std::vector<const ZRN_SuitActivateData*>& out, int n) const;
    // The first option needing exactly n worn parts, or null.
    const ZRN_SuitActivateData* QueryActivateOptionByPartCount(int n) const;
    // How many of the template ids belong to this suit.
    unsigned countParts(const std::vector<uint16_t>& templateIds) const;
    // Whether some option is active for that many worn parts.
    bool isActivated(unsigned wornParts) const;
    // The star of the first part's item template; 0 without one.
    uint8_t getSuitStar() const;
    // A vertical scroll view of that size over every option's bonus lines for that many worn
    // parts (tags 0, 1, ... in option order), the first at the top. Unused.
    engine::ScrollView* createActivateAttrPanelByCount(uint16_t wornParts, const engine::Size& size) const;

private:
    int m_nId = 0;
    uint16_t m_nGroupCount = 0;
    std::string m_sName;
    uint16_t m_nParts[kMaxParts] = {};
    std::vector<std::shared_ptr<ZRN_SuitActivateData>> m_vOptions;
};
