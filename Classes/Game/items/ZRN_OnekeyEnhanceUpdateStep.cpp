/*
 * Turns engine attribute lists into plain type and value pairs, which steps can hold without the
 * list, and finds or orders them by type.
 */
#include "items/ZRN_OnekeyEnhanceUpdateStep.h"

#include "base/RefArray.h"
#include "framework/tables/ZRN_Attribute.h"

#include <algorithm>

ZRN_OnekeyEnhanceUpdateStep::Values ZRN_OnekeyEnhanceUpdateStep::copyOf(const engine::RefArray* attributes)
{
    Values values;
    // A null list gives an empty result, and entries of another class are skipped.
    for (size_t i = 0; attributes && i < attributes->count(); ++i)
        if (auto* attribute = dynamic_cast<ZRN_Attribute*>(attributes->objectAtIndex(i)))
            values.push_back({attribute->getType(), attribute->getValue()});
    return values;
}

const ZRN_OnekeyEnhanceUpdateStep::Value* ZRN_OnekeyEnhanceUpdateStep::findByType(const Values& values, uint8_t type)
{
    const auto found = std::find_if(values.begin(), values.end(), [type](const Value& v) { return v.type == type; });
    // Points into the caller's vector, so it is valid only while that stays unchanged.
    return found == values.end() ? nullptr : &*found;
}

ZRN_OnekeyEnhanceUpdateStep::Values ZRN_OnekeyEnhanceUpdateStep::sortedByType(Values values)
{
    std::stable_sort(values.begin(), values.end(), [](const Value& a, const Value& b) { return a.type < b.type; });
    return values;
}
