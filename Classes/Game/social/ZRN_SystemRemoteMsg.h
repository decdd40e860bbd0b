#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/RefVector.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "social/ZRN_SystemRemoteMsgParam.h"

// The server's broadcasts, turned into texts and queued for the broadcast bar, which takes
// them out one at a time; and the numbered templates of "config/head_notice.xml" (elements
// "messages|message": "mesid" the key, "messtr" the text). It registers its pushes when it is
// made, so it has queued each push before the bar, which registers the same numbers later,
// hears of it. Main thread only.
//
// Messages (pushes):
//   30002  a partner promoted: str player name, partner view (u16 rank, u16 level, u16 type id)
//   30003  an equipment refined: str player name, item view (u16 template id, u8 level,
//          u8 rank, u16 count)
//   10301  a free text: str text
//   10307  a numbered text: u16 template key
//   10308  a numbered text with parameters: u16 template key, the typed parameter list
//          (ZRN_SystemRemoteMsgParam::readMsgBuffer)
//   10212  a rare drop: str player name, u32 item template id, u8 count, u32 dungeon id,
//          u32 chapter id
class ZRN_SystemRemoteMsg : public ZRN_MsgDeliver,
                            public ZRN_NativeData,
                            public ZRN_Singleton<ZRN_SystemRemoteMsg>
{
public:
    static constexpr const char* kTemplateFile = "config/head_notice.xml";
    static constexpr uint16_t kPartnerPromoted = 30002;
    static constexpr uint16_t kEquipmentRefined = 30003;
    static constexpr uint16_t kFreeText = 10301;
    static constexpr uint16_t kTemplateText = 10307;
    static constexpr uint16_t kTemplateWithParams = 10308;
    static constexpr uint16_t kRareDrop = 10212;
    // The pushes, in the order the store and the bar register them.
    static const uint16_t kPushes[6];

    ZRN_SystemRemoteMsg();
    ~ZRN_SystemRemoteMsg() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The oldest broadcast, taken from the queue, with a reference the caller releases; null
    // when none waits.
    virtual ZRN_SystemRemoteMsgParam* popFront();
    // The most broadcasts that wait; a push that finds the queue full is ignored.
    virtual size_t getCapacity() const { return 50; }
    // Reads the templates anew; for a key given twice the first text stays. False when the
    // file cannot be read or holds no template.
    bool load() override;
    // Forgets the templates; the queue stays.
    void destroy() override;
    // Appends a broadcast; false (nothing kept) when the queue is full or there is none.
    virtual bool pushBack(ZRN_SystemRemoteMsgParam* param);

    size_t getQueueSize() const { return m_vQueue.size(); }
    // The text of a template key; empty when the key is missing.
    std::string getTemplate(uint16_t key) const;

    // The sentence of a rare drop (10212's fields after the name); empty when the item, the
    // chapter or its dungeon is unknown.
    static std::string dropText(const std::string& player, uint32_t itemId, uint8_t count, uint32_t dungeonId,
                                uint32_t chapterId);

private:
    // Fills the broadcast from the push; false when it is to be dropped.
    bool readPush(int number, ZRN_MsgBuffer& body, ZRN_SystemRemoteMsgParam& param) const;

    engine::RefVector<ZRN_SystemRemoteMsgParam> m_vQueue;
    std::map<uint16_t, std::string> m_mTemplates;
};
