/*
 * Moves one chat message between three forms: the bytes of a network entry, the object's fields
 * and an XML element. Network reading goes through readFields and ends with the word filter, while
 * the XML pair copies fields by attribute name without filtering. The names in readXmlNode and
 * saveEmail must therefore stay equal, or a saved field comes back as 0 or empty.
 */
#include "social/ZRN_ChatData.h"

#include <cstdlib>
#include <new>

#include <tinyxml2.h>

#include "base/RefString.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "social/NSChatText.h"
#include "social/ZRN_DirtyWordsManager.h"

namespace
{
const std::string& textOf(const ZRN_XmlNode* node, const char* name)
{
    return node->attributeText(name);
}

uint32_t numberOf(const ZRN_XmlNode* node, const char* name)
{
    // strtoul yields 0 for empty or non-numeric text, which is how an absent attribute becomes 0.
    // Callers with uint8_t fields keep only the low 8 bits, so 256 would read as 0.
    return static_cast<uint32_t>(std::strtoul(textOf(node, name).c_str(), nullptr, 10));
}
} // namespace

ZRN_ChatData::ZRN_ChatData()
    : m_nChannelType(kChatChannelWorld)
    , m_nTitle(0)
    , m_nTime(0)
    , m_nRoleID(0)
    , m_nFamilyTitle(0)
    , m_isMale(0)
    , m_nHead(0)
    , m_nTargetUID(0)
{
}

ZRN_ChatData::~ZRN_ChatData() = default;

ZRN_ChatData* ZRN_ChatData::create()
{
    // The record is autoreleased, so a caller that wants to keep it has to put it into a holder
    // such as a RefVector.
    ZRN_ChatData* data = new (std::nothrow) ZRN_ChatData();
    if (data)
        data->autorelease();
    return data;
}

bool ZRN_ChatData::readXmlNode(const ZRN_XmlNode* node)
{
    m_nFamilyTitle = static_cast<uint8_t>(numberOf(node, "m_nFamilyTitle"));
    m_nTitle = static_cast<uint8_t>(numberOf(node, "m_nTitle"));
    // The time has 64 bits and is parsed apart from numberOf, which would cut it to 32.
    m_nTime = std::strtoull(textOf(node, "m_nTime").c_str(), nullptr, 10);
    m_location = textOf(node, "m_location");
    m_strRoleName = textOf(node, "m_strRoleName");
    m_strRoleTarget = textOf(node, "m_strRoleTarget");
    m_strMessage = textOf(node, "m_strMessage");
    m_isMale = static_cast<uint8_t>(numberOf(node, "m_isMale"));
    m_nHead = numberOf(node, "m_nHead");
    m_nChannelType = numberOf(node, "m_nChannelType");
    m_nRoleID = numberOf(node, "m_nRoleID");
    m_nTargetUID = numberOf(node, "m_nTargetUID");
    return true;
}

void ZRN_ChatData::saveEmail(tinyxml2::XMLDocument* document, tinyxml2::XMLElement* parent) const
{
    tinyxml2::XMLElement* msg = document->NewElement("Msg");
    msg->SetAttribute("m_nFamilyTitle", static_cast<unsigned>(m_nFamilyTitle));
    msg->SetAttribute("m_nTitle", static_cast<unsigned>(m_nTitle));
    // Written as decimal text, which strtoull in readXmlNode turns back into the same 64-bit
    // value.
    msg->SetAttribute("m_nTime", std::to_string(m_nTime).c_str());
    msg->SetAttribute("m_location", NSChatText::withoutControls(m_location).c_str());
    msg->SetAttribute("m_strRoleName", NSChatText::withoutControls(m_strRoleName).c_str());
    msg->SetAttribute("m_strRoleTarget", NSChatText::withoutControls(m_strRoleTarget).c_str());
    msg->SetAttribute("m_strMessage", NSChatText::withoutControls(m_strMessage).c_str());
    msg->SetAttribute("m_isMale", static_cast<unsigned>(m_isMale));
    msg->SetAttribute("m_nHead", m_nHead);
    msg->SetAttribute("m_nChannelType", m_nChannelType);
    msg->SetAttribute("m_nRoleID", m_nRoleID);
    msg->SetAttribute("m_nTargetUID", m_nTargetUID);
    parent->InsertEndChild(msg);
}

void ZRN_ChatData::readMsgBuffer(ZRN_MsgBuffer* buffer)
{
    ZRN_MsgFieldReader reader(*buffer);
    uint8_t channel = 0;
    // Read through a u8 because the wire has one byte while the field has 32 bits. If the byte is
    // absent, the channel stays as it was, which is world for a new record.
    if (reader.into(channel))
        m_nChannelType = channel;
    readFields(reader);
    filterMessage();
}

void ZRN_ChatData::filterMessage()
{
    ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkAndReplaceDirtyWords(m_strMessage);
}

void ZRN_ChatData::readFields(ZRN_MsgFieldReader& reader)
{
    // After a missing field the reader is at the end: the later fields keep their values.
    reader.into(m_strRoleName);
    // The order of these reads is the wire format and must not change. The addressee's id and name
    // are not part of an entry, so the caller sets them where they matter.
    reader.into(m_strMessage);
    reader.into(m_nTitle);
    reader.into(m_nTime);
    reader.into(m_nRoleID);
    reader.into(m_nFamilyTitle);
    reader.into(m_location);
    reader.into(m_isMale);
    reader.into(m_nHead);
}
