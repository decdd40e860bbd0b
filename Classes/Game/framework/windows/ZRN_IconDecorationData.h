#ifndef ZRN_FRAMEWORK_ZRN_ICONDECORATIONDATA_H
#define ZRN_FRAMEWORK_ZRN_ICONDECORATIONDATA_H

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/ZRN_IconDecoration.h"

#include "base/Color.h"
#include "base/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Sprite;
}

// The icon decorations by star from "config/battle_card_color.xml" (a scrambled ".cb" variant
// is preferred), in file order. The frames they name are looked up in the sprite-frame cache,
// which holds them already.
class ZRN_IconDecorationData : public ZRN_NativeData, public ZRN_Singleton<ZRN_IconDecorationData>
{
public:
    static constexpr const char* kFileName = "config/battle_card_color.xml";

    ZRN_IconDecorationData();
    ~ZRN_IconDecorationData() override;

    // Appends one decoration per "item" child of the root; false when the file cannot be read.
    bool load() override;
    void destroy() override;

    // The first decoration of that star, else the table's first; null for an empty table.
    ZRN_IconDecoration* getIconDecoration(uint8_t star) const;
    std::size_t getCount() const { return m_vDecorations.size(); }

    // The sprite takes the named frame of the star's decoration; false without a decoration
    // (or a sprite). A frame missing from the cache leaves the sprite as it is.
    bool setIconframeback(engine::Sprite* sprite, uint8_t star) const;
    bool setPartnerIconFrame(engine::Sprite* sprite, uint8_t star) const;
    bool setItemIconFrame(engine::Sprite* sprite, uint8_t star) const;
    bool setItemTipBarByStar(engine::Sprite* sprite, uint8_t star) const;
    bool setPartnerRankFrame(engine::Sprite* sprite, uint8_t shape, uint8_t star) const;

    // The darker quality colour of the star.
    static engine::Color4B getColor4BByStar(uint8_t star);
    static engine::Color3B getColorByStar(uint8_t star);
    // "白装" .. "红装" for stars 1 to 6, else empty.
    static std::string getEquipTypeByStar(uint8_t star);
    // "白将" .. "红将" for stars 1 to 6, else empty.
    static std::string getCardTypeByStar(uint8_t star);
    // The frames are in the sprite-frame cache already: nothing to load.
    static void loadResource() {}

private:
    bool setFrame(engine::Sprite* sprite, uint8_t star, const std::string& (ZRN_IconDecoration::*name)() const) const;

    std::vector<engine::RefPtr<ZRN_IconDecoration>> m_vDecorations;
};

#endif
