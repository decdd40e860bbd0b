#ifndef ZRN_FRAMEWORK_ZRN_ICONDECORATION_H
#define ZRN_FRAMEWORK_ZRN_ICONDECORATION_H

#include "framework/tables/ZRN_XmlData.h"

#include "base/Color.h"

#include <cstdint>
#include <string>

// One "item" row of "config/battle_card_color.xml": the sprite frames an icon of one star
// (quality) wears. A missing attribute leaves an empty name and star 0; a colour that does
// not split into exactly three parts is left unchanged. The table supplies no rank frames.
class ZRN_IconDecoration : public ZRN_XmlData
{
public:
    ZRN_IconDecoration();
    ~ZRN_IconDecoration() override;

    // Reads the row's attributes; false only for a null element.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    // The rank frame of shape 1.
    virtual const std::string& getRankFrame(uint8_t unused) const;
    // The rank frame of shape 1, 2 or 3; shape 1's for any other value.
    virtual const std::string& getRankFrameByShape(uint8_t shape) const;
    virtual uint8_t getStar() const { return m_nStar; }
    virtual const std::string& getPartnerIconFrame() const { return m_strPartnerIconFrame; }
    virtual const std::string& getItemIconFrame() const { return m_strItemIconFrame; }
    virtual const std::string& getItemTipBar() const { return m_strItemTipBar; }
    virtual const std::string& getFrameBack() const { return m_strFrameBack; }
    virtual const engine::Color3B& getcolor() const { return m_color; }

    // "r,g,b" in decimal into `color`; false, leaving it unchanged, unless there are exactly
    // three parts.
    static bool readColor(const char* text, engine::Color3B& color);

private:
    uint8_t m_nStar;
    std::string m_strPartnerIconFrame;
    std::string m_strItemIconFrame;
    std::string m_strItemTipBar;
    std::string m_strFrameBack;
    engine::Color3B m_color;
    std::string m_szRankFrames[3];
};

#endif
