/*
 * Answers each label colour request by passing the index unchanged to the method of the same name
 * on the colour table singleton, so a change in the table shows at the next call.
 */
#include "framework/app/ZRN_LabelColorLookup.h"

#include "framework/tables/ZRN_CorlorConfigure.h"

engine::Color4B ZRN_LabelColorLookup::getCorlorByLightBGItem(uint16_t index) const
{
    return ZRN_CorlorConfigure::getInstance()->getCorlorByLightBGItem(index);
}

engine::Color4B ZRN_LabelColorLookup::getCorlorByDeepBGItem(uint16_t index) const
{
    return ZRN_CorlorConfigure::getInstance()->getCorlorByDeepBGItem(index);
}

engine::Color4B ZRN_LabelColorLookup::getCorlorByLightBGText(uint16_t index) const
{
    return ZRN_CorlorConfigure::getInstance()->getCorlorByLightBGText(index);
}

engine::Color4B ZRN_LabelColorLookup::getCorlorByDeepBGText(uint16_t index) const
{
    return ZRN_CorlorConfigure::getInstance()->getCorlorByDeepBGText(index);
}

engine::Color4B ZRN_LabelColorLookup::getCorlorByOutLine(uint16_t index) const
{
    return ZRN_CorlorConfigure::getInstance()->getCorlorByOutLine(index);
}

const ZRN_LabelColorLookup* ZRN_LabelColorLookup::instance()
{
    // Built on the first call and kept until the program exits, so the returned pointer stays
    // valid and the caller must not delete it.
    static const ZRN_LabelColorLookup lookup;
    return &lookup;
}
