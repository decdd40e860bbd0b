#ifndef ZRN_FRAMEWORK_ZRN_LABELCOLORSOURCE_H
#define ZRN_FRAMEWORK_ZRN_LABELCOLORSOURCE_H

#include "base/Types.h"

#include <cstdint>

// The colour lists by quality that the label helpers read: the getters of the colour table
// ("config/color_config.xml"), each giving the table's default colour for an index outside
// its list. The table installs itself; with none installed the helpers leave labels as they
// are. Main thread only.
class ZRN_LabelColorSource
{
public:
    virtual ~ZRN_LabelColorSource() = default;

    virtual engine::Color4B getCorlorByLightBGItem(uint16_t index) const = 0;
    virtual engine::Color4B getCorlorByDeepBGItem(uint16_t index) const = 0;
    virtual engine::Color4B getCorlorByLightBGText(uint16_t index) const = 0;
    virtual engine::Color4B getCorlorByDeepBGText(uint16_t index) const = 0;
    virtual engine::Color4B getCorlorByOutLine(uint16_t index) const = 0;

    static void install(const ZRN_LabelColorSource* source);
    // Clears the installed source only when it is `source`.
    static void uninstall(const ZRN_LabelColorSource* source);
    static const ZRN_LabelColorSource* installed();
};

#endif
