#pragma once

#include <cstdint>
#include <vector>

namespace engine
{
class RefArray;
}

// One step of a one-key refine as the client replays it: the refine attributes before the
// step, the server's change per attribute, whether the step's values were kept, its number.
class ZRN_OnekeyEnhanceUpdateStep
{
public:
    struct Value
    {
        uint8_t type = 0;
        float value = 0.f;
    };
    using Values = std::vector<Value>;

    // The attributes of a list of ZRN_Attribute, in list order.
    static Values copyOf(const engine::RefArray* attributes);
    // The entry of that type, or null.
    static const Value* findByType(const Values& values, uint8_t type);
    // Sorted by type, ascending.
    static Values sortedByType(Values values);

    Values m_vBefore;
    Values m_vChanges;
    bool m_bAccepted = false;
    int m_nNumber = 1;
};
