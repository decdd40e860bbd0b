#ifndef ZRN_PLAYER_ZRN_PLOT_H
#define ZRN_PLAYER_ZRN_PLOT_H

#include "framework/tables/ZRN_XmlData.h"

#include <cstdint>
#include <string>

// One line of a story, a "plot" element: "headIcon" (picture, empty for the player's own
// head), "headPos" (1 left, 2 right, anything else no head), "sound" (a voice, empty for
// none) and "text".
class ZRN_Plot : public ZRN_XmlData
{
public:
    static constexpr int kHeadLeft = 1;
    static constexpr int kHeadRight = 2;

    // Autoreleased; null when the element cannot be read.
    static ZRN_Plot* create(const tinyxml2::XMLElement* element);

    ZRN_Plot();
    ~ZRN_Plot() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual const std::string& getHeadIcon() const { return m_strHeadIcon; }
    virtual int32_t getHeadPos() const { return m_nHeadPos; }
    virtual const std::string& getSound() const { return m_strSound; }
    virtual const std::string& getText() const { return m_strText; }

private:
    std::string m_strHeadIcon;
    int32_t m_nHeadPos;
    std::string m_strSound;
    std::string m_strText;
};

#endif
