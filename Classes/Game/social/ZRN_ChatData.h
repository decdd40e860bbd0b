#pragma once

#include <cstdint>
#include <string>

#include "social/ZRN_SaveMsgData.h"

class ZRN_MsgBuffer;
class ZRN_MsgFieldReader;

// Chat channel numbers, as sent on the wire.
enum ChatChannelType : uint32_t
{
    kChatChannelWorld = 1,
    kChatChannelPrivate = 2,
    // Loaded but shown by no window.
    kChatChannelThird = 3,
};

// One chat message. In the cache file it is an element "Msg" whose attributes carry the
// field names (m_nFamilyTitle, m_nTitle, m_nTime, m_location, m_strRoleName, m_strRoleTarget,
// m_strMessage, m_isMale, m_nHead, m_nChannelType, m_nRoleID, m_nTargetUID).
//
// Message entry on the wire: u8 channel, str sender name, str text, u8 title, u64 time,
// u32 sender role id, u8 family title, str location, u8 male flag, u32 head.
class ZRN_ChatData : public ZRN_SaveMsgData
{
public:
    static ZRN_ChatData* create();
    ~ZRN_ChatData() override;

    // Reads the twelve attributes by name; a missing one reads as 0 or empty. Always true.
    bool readXmlNode(const ZRN_XmlNode* node) override;
    // Control characters are left out of the texts: a file holding them would not parse.
    void saveEmail(tinyxml2::XMLDocument* document, tinyxml2::XMLElement* parent) const override;

    const std::string& getRoleName() const { return m_strRoleName; }
    void setRoleName(const std::string& name) { m_strRoleName = name; }
    const std::string& getMessage() const { return m_strMessage; }
    void setMessage(const std::string& text) { m_strMessage = text; }
    uint8_t getFamilyTitle() const { return m_nFamilyTitle; }
    void setFamilyTitle(uint8_t title) { m_nFamilyTitle = title; }
    uint8_t getTitle() const { return m_nTitle; }
    void setTitle(uint8_t title) { m_nTitle = title; }
    uint64_t getTime() const { return m_nTime; }
    void setTime(uint64_t time) { m_nTime = time; }
    uint32_t getRoleID() const { return m_nRoleID; }
    void setRoleID(uint32_t id) { m_nRoleID = id; }
    const std::string& getLocation() const { return m_location; }
    void setLocation(const std::string& location) { m_location = location; }
    uint8_t getIsMale() const { return m_isMale; }
    void setIsMale(uint8_t male) { m_isMale = male; }
    uint32_t getHead() const { return m_nHead; }
    void setHead(uint32_t head) { m_nHead = head; }
    uint32_t getChannelType() const { return m_nChannelType; }
    void setChannelType(uint32_t channel) { m_nChannelType = channel; }
    uint32_t getTargetUID() const { return m_nTargetUID; }
    void setTargetUID(uint32_t id) { m_nTargetUID = id; }
    const std::string& getRoleTarget() const { return m_strRoleTarget; }
    void setRoleTarget(const std::string& name) { m_strRoleTarget = name; }

    // Reads one message entry field by field (a field whose bytes are missing keeps its initial
    // value, and so do the fields after it), then replaces forbidden words in the text.
    void readMsgBuffer(ZRN_MsgBuffer* buffer);
    // The fields of an entry after its channel byte, unfiltered.
    void readFields(ZRN_MsgFieldReader& reader);
    // Replaces forbidden words in the text.
    void filterMessage();

private:
    ZRN_ChatData();

    uint32_t m_nChannelType;
    std::string m_strRoleName;
    std::string m_strMessage;
    uint8_t m_nTitle;
    uint64_t m_nTime;
    uint32_t m_nRoleID;
    uint8_t m_nFamilyTitle;
    std::string m_location;
    uint8_t m_isMale;
    uint32_t m_nHead;
    uint32_t m_nTargetUID;
    std::string m_strRoleTarget;
};
