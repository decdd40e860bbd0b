#ifndef ZRN_FRAMEWORK_ZRN_UNITYICONDELEGATE_H
#define ZRN_FRAMEWORK_ZRN_UNITYICONDELEGATE_H

#include <cstdint>

namespace engine
{
class Ref;
}

// Click hooks of icon containers, by item or partner and by unique or template id; each does
// nothing unless overridden.
class ZRN_UnityIconDelegate
{
public:
    virtual ~ZRN_UnityIconDelegate() = default;

    virtual void onItemIconClickedUid(uint64_t, engine::Ref*) {}
    virtual void onItemIconClickedTid(uint16_t, engine::Ref*) {}
    virtual void onPetIconClickedUid(uint64_t, engine::Ref*) {}
    virtual void onPetIconClickedTid(uint16_t, engine::Ref*) {}
};

#endif
