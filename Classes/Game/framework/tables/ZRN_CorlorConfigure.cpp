/*
 * Loads five colour lists from one XML file in the constructor and answers indexed lookups from
 * them. The public getters differ only in the list they name; colorAt() does the bounds check for
 * them. An unreadable file or one without a root leaves the lists empty, so lookups then give the
 * default colour.
 */
#include "framework/tables/ZRN_CorlorConfigure.h"

#include <string>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

namespace
{
// The position of a path here must match its value in the List enum, since the constructor uses
// one index for both. The static_assert checks the number of paths, not their order.
const char* const kFileName = "config/color_config.xml";
// Paths below the root element, in the order of the lists.
const char* const kPaths[] = {
    "lightbg_item|rgba", "deepbg_item|rgba", "lightbg_text|rgba", "deepbg_text|rgba", "outline|rgba",
};

// An absent attribute counts as 0, so a colour without "a" gets alpha 0. Larger numbers keep their
// low 8 bits: 300 gives 44.
uint8_t channel(const tinyxml2::XMLElement* element, const char* name)
{
    return static_cast<uint8_t>(ZRN_XmlRow(element).UnsignedAttribute(name, 0) & 0xFFu);
}
} // namespace

ZRN_CorlorConfigure::ZRN_CorlorConfigure()
    : m_defaultColor(255, 255, 255, 255)
{
    static_assert(sizeof(kPaths) / sizeof(kPaths[0]) == kListCount, "one path per list");
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFileName);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    // Each walk starts at the document with the root's name as first step: started at the root
    // itself, the walk would go on into the lists that follow and mix their colours in.
    const std::string prefix = std::string(root->Name()) + "|";
    for (int list = 0; list < kListCount; ++list)
    {
        std::vector<engine::Color4B>& colors = m_vColors[list];
        ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), prefix + kPaths[list], [&colors](const tinyxml2::XMLElement* rgba) {
            colors.emplace_back(channel(rgba, "r"), channel(rgba, "g"), channel(rgba, "b"), channel(rgba, "a"));
            return true;
        });
    }
}

ZRN_CorlorConfigure::~ZRN_CorlorConfigure() = default;

bool ZRN_CorlorConfigure::load()
{
    return true;
}

// Ends the validity of references that colorAt() handed out into the lists; later lookups give the
// default colour.
void ZRN_CorlorConfigure::destroy()
{
    for (std::vector<engine::Color4B>& colors : m_vColors)
        colors.clear();
}

const engine::Color4B& ZRN_CorlorConfigure::colorAt(List list, uint16_t index) const
{
    const std::vector<engine::Color4B>& colors = m_vColors[list];
    // With three colours, index 2 is the last one found and index 3 gives the default.
    return index < colors.size() ? colors[index] : m_defaultColor;
}

const engine::Color4B& ZRN_CorlorConfigure::getCorlorByLightBGItem(uint16_t index) const
{
    return colorAt(kLightBGItem, index);
}

const engine::Color4B& ZRN_CorlorConfigure::getCorlorByDeepBGItem(uint16_t index) const
{
    return colorAt(kDeepBGItem, index);
}

const engine::Color4B& ZRN_CorlorConfigure::getCorlorByLightBGText(uint16_t index) const
{
    return colorAt(kLightBGText, index);
}

const engine::Color4B& ZRN_CorlorConfigure::getCorlorByDeepBGText(uint16_t index) const
{
    return colorAt(kDeepBGText, index);
}

const engine::Color4B& ZRN_CorlorConfigure::getCorlorByOutLine(uint16_t index) const
{
    return colorAt(kOutLine, index);
}
