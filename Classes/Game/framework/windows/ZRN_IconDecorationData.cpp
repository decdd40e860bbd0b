/*
 * Reads the rows of an XML table into decoration objects and, for a given star, puts the frame
 * named by the matching row on a sprite. load() fills m_vDecorations and the sprite setters search
 * it through getIconDecoration(), so they return false until at least one row is loaded. The
 * colours and grade words are static and do not touch the table, so they need no load().
 */
#include "framework/windows/ZRN_IconDecorationData.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/windows/NSGameHelper.h"

#include "sprites/Sprite.h"

namespace
{
const char* const kEquipGrades[] = {"白装", "绿装", "蓝装", "紫装", "橙装", "红装"};
const char* const kCardGrades[] = {"白将", "绿将", "蓝将", "紫将", "橙将", "红将"};

// Star 1 is word 0 and star 6 is word 5, so star 3 gives words[2], "蓝装" for equipment. The array
// arrives without its length, so every list passed here needs six entries.
std::string gradeWord(const char* const words[], uint8_t star)
{
    return (star >= 1 && star <= 6) ? words[star - 1] : "";
}
} // namespace

ZRN_IconDecorationData::ZRN_IconDecorationData() = default;

ZRN_IconDecorationData::~ZRN_IconDecorationData() = default;

// Rows are added to what the table holds already, so destroy() has to come before a second load();
// otherwise the older rows are found first.
bool ZRN_IconDecorationData::load()
{
    // The elements belong to the document, so this pointer has to live until the loop is done.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFileName);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    // The root's "grey" colour is not used.
    for (const tinyxml2::XMLElement* row = root->FirstChildElement("item"); row; row = row->NextSiblingElement("item"))
    {
        engine::RefPtr<ZRN_IconDecoration> decoration = engine::RefPtr<ZRN_IconDecoration>::adopt(new ZRN_IconDecoration());
        // A rejected row is skipped without ending the load: a file whose rows are all rejected
        // still returns true and leaves the table empty.
        if (decoration->readXmlData(row))
            m_vDecorations.push_back(decoration);
    }
    return true;
}

void ZRN_IconDecorationData::destroy()
{
    m_vDecorations.clear();
}

// The pointer is borrowed from the table and is not to be kept across destroy().
ZRN_IconDecoration* ZRN_IconDecorationData::getIconDecoration(uint8_t star) const
{
    if (m_vDecorations.empty())
        return nullptr;
    for (const engine::RefPtr<ZRN_IconDecoration>& decoration : m_vDecorations)
        if (decoration->getStar() == star)
            return decoration.get();
    return m_vDecorations.front().get();
}

// `name` picks the getter of the decoration that supplies the frame name, so one body serves the
// four setters below. True means that a decoration and a sprite were there, not that the picture
// changed.
bool ZRN_IconDecorationData::setFrame(engine::Sprite* sprite, uint8_t star,
                                      const std::string& (ZRN_IconDecoration::*name)() const) const
{
    const ZRN_IconDecoration* decoration = getIconDecoration(star);
    if (!decoration || !sprite)
        return false;
    NSGameHelper::setSpriteFrameWithFrameCache(sprite, (decoration->*name)().c_str());
    return true;
}

bool ZRN_IconDecorationData::setIconframeback(engine::Sprite* sprite, uint8_t star) const
{
    return setFrame(sprite, star, &ZRN_IconDecoration::getFrameBack);
}

bool ZRN_IconDecorationData::setPartnerIconFrame(engine::Sprite* sprite, uint8_t star) const
{
    return setFrame(sprite, star, &ZRN_IconDecoration::getPartnerIconFrame);
}

bool ZRN_IconDecorationData::setItemIconFrame(engine::Sprite* sprite, uint8_t star) const
{
    return setFrame(sprite, star, &ZRN_IconDecoration::getItemIconFrame);
}

bool ZRN_IconDecorationData::setItemTipBarByStar(engine::Sprite* sprite, uint8_t star) const
{
    return setFrame(sprite, star, &ZRN_IconDecoration::getItemTipBar);
}

// Written out instead of using setFrame() because getRankFrameByShape() takes the shape, which
// does not fit the getter signature expected there.
bool ZRN_IconDecorationData::setPartnerRankFrame(engine::Sprite* sprite, uint8_t shape, uint8_t star) const
{
    const ZRN_IconDecoration* decoration = getIconDecoration(star);
    if (!decoration || !sprite)
        return false;
    NSGameHelper::setSpriteFrameWithFrameCache(sprite, decoration->getRankFrameByShape(shape).c_str());
    return true;
}

engine::Color4B ZRN_IconDecorationData::getColor4BByStar(uint8_t star)
{
    engine::Color4B color;
    NSGameHelper::queryColor(false, star, color);
    return color;
}

engine::Color3B ZRN_IconDecorationData::getColorByStar(uint8_t star)
{
    return engine::Color3B(getColor4BByStar(star));
}

std::string ZRN_IconDecorationData::getEquipTypeByStar(uint8_t star)
{
    return gradeWord(kEquipGrades, star);
}

std::string ZRN_IconDecorationData::getCardTypeByStar(uint8_t star)
{
    return gradeWord(kCardGrades, star);
}
