#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/ZRN_ServerData.h"

// One server broadcast: a template text and the texts of its parameters, in order. The
// template's placeholders "[r]", "[s]" and "[x]" (any other x) take the next parameter in
// orange, in green or as it stands. Main thread only.
class ZRN_SystemRemoteMsgParam : public ZRN_ServerData
{
public:
    // Parameter types of the typed list.
    static constexpr uint8_t kParamU8 = 241;
    static constexpr uint8_t kParamU16 = 242;
    static constexpr uint8_t kParamU32 = 243;
    static constexpr uint8_t kParamU64 = 244;
    static constexpr uint8_t kParamBool = 245;
    static constexpr uint8_t kParamString = 246;
    // Record ids (two bytes, high byte first) of the records a parameter may carry.
    static constexpr uint16_t kRecordPartnerView = 10418;
    static constexpr uint16_t kRecordItemView = 10616;

    // An autoreleased, empty broadcast.
    static ZRN_SystemRemoteMsgParam* create();

    ZRN_SystemRemoteMsgParam();
    ~ZRN_SystemRemoteMsgParam() override;

    void setTemplateString(const std::string& text) { m_strTemplate = text; }
    // A null text changes nothing.
    void setTemplateCString(const char* text);
    const std::string& getTemplateString() const { return m_strTemplate; }
    const std::vector<std::string>& getParams() const { return m_vParams; }

    // The typed parameter list:
    //   u16 n (0: nothing is added, false), then n parameters, each a u8 type and its body:
    //   241 u8, 242 u16, 243 u32, 244 u64 (decimal), 245 u8 ("是" for 1, else "否"), 246 str;
    //   any other type T: one more byte U, and T * 256 + U names a record: 10418 a partner
    //   view, 10616 an item view (their names in the colour of their star), any other none.
    // A parameter whose reader fails adds nothing and the next one is read.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // One typed parameter into out; false when it gives no text.
    static bool readParam(ZRN_MsgBuffer& buffer, std::string& out);

    // The text to show; false when there is nothing to show. A placeholder without a
    // parameter left shows nothing, a "[" that opens no placeholder is dropped.
    bool getDisplayString(std::string& out) const;

private:
    std::string m_strTemplate;
    std::vector<std::string> m_vParams;
};
