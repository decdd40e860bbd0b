/*
 * Decodes a broadcast's typed parameters into plain or marked-up strings and merges them into its
 * template. readMsgBuffer walks the list and readParam decodes each entry by its type byte;
 * getDisplayString later fills the placeholders from left to right. Parameters are matched by
 * position alone, so their order in the vector matters.
 */
#include "social/ZRN_SystemRemoteMsgParam.h"

#include <new>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_RichText.h"
#include "social/NSChatText.h"
#include "items/ZRN_ItemView.h"
#include "partners/ZRN_PartnerView.h"

namespace
{
const engine::Color3B kOrange(255, 99, 0);
const engine::Color3B kGreen(0, 255, 0);
} // namespace

ZRN_SystemRemoteMsgParam* ZRN_SystemRemoteMsgParam::create()
{
    ZRN_SystemRemoteMsgParam* param = new (std::nothrow) ZRN_SystemRemoteMsgParam();
    if (param)
        param->autorelease();
    return param;
}

ZRN_SystemRemoteMsgParam::ZRN_SystemRemoteMsgParam() = default;

ZRN_SystemRemoteMsgParam::~ZRN_SystemRemoteMsgParam() = default;

void ZRN_SystemRemoteMsgParam::setTemplateCString(const char* text)
{
    if (text)
        m_strTemplate = text;
}

bool ZRN_SystemRemoteMsgParam::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint16_t count = 0;
    if (!buffer.readU16(count) || count == 0)
        return false;
    // The remaining-bytes test ends the loop early when the count promises more than the body
    // holds: a count of 500 with three bytes left stops once they are used.
    for (uint16_t i = 0; i < count && buffer.getRemaining() > 0; ++i)
    {
        std::string text;
        // A parameter that fails leaves no gap: if the second of three fails, the third takes the
        // second placeholder.
        if (readParam(buffer, text))
            m_vParams.push_back(std::move(text));
    }
    return true;
}

bool ZRN_SystemRemoteMsgParam::readParam(ZRN_MsgBuffer& buffer, std::string& out)
{
    uint8_t type = 0;
    if (!buffer.readU8(type))
        return false;
    switch (type)
    {
    case kParamU8:
    case kParamBool:
    {
        uint8_t value = 0;
        if (!buffer.readU8(value))
            return false;
        out = type == kParamBool ? (value == 1 ? "是" : "否") : std::to_string(value);
        return true;
    }
    case kParamU16:
    {
        uint16_t value = 0;
        if (!buffer.readU16(value))
            return false;
        out = std::to_string(value);
        return true;
    }
    case kParamU32:
    {
        // Printed as the signed value the server meant.
        int32_t value = 0;
        if (!buffer.readU32(value))
            return false;
        out = std::to_string(value);
        return true;
    }
    case kParamU64:
    {
        int64_t value = 0;
        if (!buffer.readU64(value))
            return false;
        out = std::to_string(value);
        return true;
    }
    case kParamString:
    {
        // Someone's name or words: shown as they are, never as mark-up.
        std::string text;
        if (!buffer.readString(text))
            return false;
        out = NSChatText::escapeMarkup(text);
        return true;
    }
    default:
        break;
    }
    // Any other type byte is the high half of a record id, so one more byte is needed to complete
    // it.
    uint8_t low = 0;
    if (!buffer.readU8(low))
        return false;
    // For example 40 and 178 give 40 * 256 + 178 = 10418, a partner view; 41 and 120 give 10616,
    // an item view.
    const uint16_t record = static_cast<uint16_t>(type * 256 + low);
    if (record == kRecordPartnerView)
    {
        ZRN_PartnerView view;
        return view.readMsgBuffer(buffer) && view.getNameRichString(out) != 0;
    }
    if (record == kRecordItemView)
    {
        ZRN_ItemView view;
        return view.readMsgBuffer(buffer) && view.getNameRichString(out) != 0;
    }
    return false;
}

bool ZRN_SystemRemoteMsgParam::getDisplayString(std::string& out) const
{
    // Without parameters the template is returned verbatim, brackets included.
    if (m_vParams.empty())
    {
        out = m_strTemplate;
        return !out.empty();
    }
    if (m_strTemplate.empty())
        return false;
    out.clear();
    size_t next = 0;
    for (size_t i = 0; i < m_strTemplate.size(); ++i)
    {
        const char c = m_strTemplate[i];
        if (c != '[')
        {
            out += c;
            continue;
        }
        // A placeholder is exactly three characters. In "[ab]" the third is "b", so only the "["
        // is dropped and "ab]" is copied.
        if (i + 2 >= m_strTemplate.size() || m_strTemplate[i + 2] != ']')
            continue;
        const char kind = m_strTemplate[i + 1];
        // Skips the kind and the "]"; the loop's own increment then moves to the character after
        // them.
        i += 2;
        if (next >= m_vParams.size())
            continue;
        // With parameters A and B, "[r] got [s]" becomes an orange A, " got " and a green B.
        // Inserted text is not scanned again, so a "[" inside a parameter stays.
        const std::string& param = m_vParams[next++];
        std::string coloured;
        if (kind == 'r')
            ZRN_RichElementText::convert2RichText(param, kOrange, coloured);
        else if (kind == 's')
            ZRN_RichElementText::convert2RichText(param, kGreen, coloured);
        else
            coloured = param;
        out += coloured;
    }
    return true;
}
