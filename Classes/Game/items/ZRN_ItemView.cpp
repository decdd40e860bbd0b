/*
 * Decodes the compact item record of a message and turns its template id into a display name. The
 * plain name and star are looked up in the template table on each call, and the coloured form
 * builds on the plain one.
 */
#include "items/ZRN_ItemView.h"

#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "items/ZRN_ItemTemplateData.h"

ZRN_ItemView::ZRN_ItemView()
    : m_nTypeId(0)
    , m_nLevel(0)
    , m_nRank(0)
    , m_nCount(0)
{
}

ZRN_ItemView::~ZRN_ItemView() = default;

bool ZRN_ItemView::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    m_nTypeId = reader.u16();
    m_nLevel = reader.u8();
    m_nRank = reader.u8();
    m_nCount = reader.u16();
    return true;
}

uint8_t ZRN_ItemView::getNameString(std::string& out) const
{
    const ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(m_nTypeId);
    if (!item)
        return 0;
    out = item->getName();
    return item->getItemStar();
}

uint8_t ZRN_ItemView::getNameRichString(std::string& out) const
{
    // A template whose star is 0 gives its plain name without colour.
    const uint8_t star = getNameString(out);
    if (star != 0)
    {
        engine::Color4B color;
        NSGameHelper::queryColor(false, star, color);
        // Copied first, so that the conversion does not read from the string it writes.
        const std::string name = out;
        ZRN_RichElementText::convert2RichText(name, engine::Color3B(color.r, color.g, color.b), out);
    }
    return star;
}
