#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The refine counts a one-key refine offers, by index 1..n: the "enhance" children of
// "config/switch_enhance.xml" ("id" the index, kept mod 256; "switch" the count; missing
// attributes read as 0; a repeated index keeps its first entry). Main thread only.
class ZRN_EnhanceSwitchConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_EnhanceSwitchConfigure>
{
public:
    static constexpr const char* kFile = "config/switch_enhance.xml";

    // Empties the map first; false when the file cannot be read.
    bool load() override;
    void destroy() override;

    const std::map<uint8_t, uint16_t>& getSwitches() const { return m_mSwitches; }
    // The count of the index, or false.
    bool getCount(uint8_t index, uint16_t& count) const;
    size_t size() const { return m_mSwitches.size(); }

private:
    std::map<uint8_t, uint16_t> m_mSwitches;
};
