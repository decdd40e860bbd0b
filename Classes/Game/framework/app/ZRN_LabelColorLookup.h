#ifndef ZRN_FRAMEWORK_ZRN_LABELCOLORLOOKUP_H
#define ZRN_FRAMEWORK_ZRN_LABELCOLORLOOKUP_H

#include "framework/windows/ZRN_LabelColorSource.h"

// The label colours of the game: the colour table's lists by quality. Holds nothing; reads the
// table at each call (an empty table gives its default colour).
class ZRN_LabelColorLookup : public ZRN_LabelColorSource
{
public:
    engine::Color4B getCorlorByLightBGItem(uint16_t index) const override;
    engine::Color4B getCorlorByDeepBGItem(uint16_t index) const override;
    engine::Color4B getCorlorByLightBGText(uint16_t index) const override;
    engine::Color4B getCorlorByDeepBGText(uint16_t index) const override;
    engine::Color4B getCorlorByOutLine(uint16_t index) const override;

    // The one instance, for installing.
    static const ZRN_LabelColorLookup* instance();
};

#endif
