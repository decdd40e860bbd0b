#pragma once

#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// Colours by quality from "config/color_config.xml": five lists of "rgba" elements, read when
// the instance is created. A getter outside its list gives opaque white.
class ZRN_CorlorConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_CorlorConfigure>
{
public:
    ZRN_CorlorConfigure();
    ~ZRN_CorlorConfigure() override;

    bool load() override;
    void destroy() override;

    const engine::Color4B& getCorlorByLightBGItem(uint16_t index) const;
    const engine::Color4B& getCorlorByDeepBGItem(uint16_t index) const;
    const engine::Color4B& getCorlorByLightBGText(uint16_t index) const;
    const engine::Color4B& getCorlorByDeepBGText(uint16_t index) const;
    const engine::Color4B& getCorlorByOutLine(uint16_t index) const;

private:
    enum List
    {
        kLightBGItem,
        kDeepBGItem,
        kLightBGText,
        kDeepBGText,
        kOutLine,
        kListCount
    };

    const engine::Color4B& colorAt(List list, uint16_t index) const;

    std::vector<engine::Color4B> m_vColors[kListCount];
    engine::Color4B m_defaultColor;
};
