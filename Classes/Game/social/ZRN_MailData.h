#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MailReward;

// One mail of the mailbox. A mail with rewards is claimed; one without can only be deleted.
//   u64 uid, str title, str content (may hold rich-text runs), u32 time (Unix seconds),
//   u16 k reward blocks (each read into the one reward record), u16 icon
class ZRN_MailData : public ZRN_ServerData
{
public:
    static ZRN_MailData* create();
    ~ZRN_MailData() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint64_t getUID() const { return m_nUid; }
    virtual const std::string& getTitle() const { return m_strTitle; }
    virtual const std::string& getContent() const { return m_strContent; }
    virtual uint32_t getTime() const { return m_nTime; }
    virtual ZRN_MailReward* getMailReward() const { return m_pReward.get(); }
    virtual uint16_t getIcon() const { return m_nIcon; }

    // Any item or partner reward to claim.
    bool hasReward() const;

protected:
    ZRN_MailData();

private:
    uint64_t m_nUid = 0;
    std::string m_strTitle;
    std::string m_strContent;
    uint32_t m_nTime = 0;
    engine::RefPtr<ZRN_MailReward> m_pReward;
    uint16_t m_nIcon = 0;
};
