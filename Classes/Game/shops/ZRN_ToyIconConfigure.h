#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The background picture of each kind of recruit box cell: the "iconbg" elements below the
// root of "config/toy_iconbg.xml", "type" (the cell kind, 0 when absent) to "icon" (a sprite
// frame name). The first entry of a kind wins. Loaded by the data centre. Main thread only.
class ZRN_ToyIconConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_ToyIconConfigure>
{
public:
    static constexpr const char* kFile = "config/toy_iconbg.xml";

    // Empties the map first; false when the file cannot be read.
    bool load() override;
    void destroy() override;

    // The frame name of the kind, or an empty text.
    std::string getIconByTpye(uint8_t type) const;
    size_t size() const { return m_mIcons.size(); }

private:
    std::map<uint8_t, std::string> m_mIcons;
};
