#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/functions/ZRN_Function.h"

// The controller of the compose (function type 201): five owned partners, or five unworn
// pieces of equipment, of one star make a new one. It keeps the gold price of a guaranteed
// compose per star ("config/compound.xml"), the success rates and the lucky events the server
// sends after login, sends the compose requests and tells whether some compose is possible
// (the red dots). Main thread only.
//
// Messages: 13201 compose (its reply 13202 and the product pushes 13203/13204 go to the
// compose window), 13207/13208 lucky events, 13209/13210 success rates.
class ZRN_FunctionCompose : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 201;
    static constexpr const char* kFile = "config/compound.xml";

    static constexpr uint8_t kKindPartner = 1;
    static constexpr uint8_t kKindEquip = 2;
    static constexpr uint8_t kModeGold = 1;
    static constexpr uint8_t kModeNormal = 2;
    static constexpr uint8_t kStars = 5;
    // Materials of one compose.
    static constexpr uint16_t kMaterials = 5;

    static constexpr uint16_t kCompose = 13201;
    static constexpr uint16_t kComposeReply = 13202;
    static constexpr uint16_t kPartnerProducts = 13203;
    static constexpr uint16_t kEquipProducts = 13204;
    static constexpr uint16_t kInfo = 13207;
    static constexpr uint16_t kInfoReply = 13208;
    static constexpr uint16_t kProp = 13209;
    static constexpr uint16_t kPropReply = 13210;

    // Loads the costs and rule ids and registers for 13208 and 13210.
    ZRN_FunctionCompose();
    ~ZRN_FunctionCompose() override;

    // The controller the function manager built; null before.
    static ZRN_FunctionCompose* getInstance() { return s_pInstance; }

    // Sends 13207, then 13209.
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The compose window bound to this controller.
    ZRN_Window* createMainWindow(void* data) override;
    // The home building, active while the function is open and some compose is possible.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // 13201: u8 mode, u8 kind, u16 count, count x u64 material uid.
    static void cs_compose_do(uint8_t mode, uint8_t kind, const uint64_t* uids, uint16_t count);
    static void cs_compose_info(); // 13207, empty
    static void cs_compose_prop(); // 13209, empty

    // Reads "config/compound.xml" again; false when the file is missing (costs and rule ids
    // then read 0).
    bool loadConfigure();

    // The gold price of a guaranteed compose of the star; 0 for a star outside 1..5 or
    // another kind.
    uint64_t getComposeCost(uint8_t star, uint8_t kind) const;
    // The success rate in percent, at most 100; 100 for a star the server sent no rate for,
    // 0 for another kind.
    uint8_t getComposeProb(uint8_t star, uint8_t kind) const;

    // Whether five unworn pieces, or five partners outside the formation, of one star 1..3
    // are owned.
    bool hasEquipMetrail() const;
    bool hasCardMetrail() const;
    bool hasComposeMetrail() const { return hasCardMetrail() || hasEquipMetrail(); }

    // The lucky events: running while the server clock is before their end.
    bool isPartnerLuckyTime() const;
    bool isEquipLuckyTime() const;
    bool isLuckyPetStar(int star) const;
    bool isLuckyItemStar(int star) const;
    // The time left of the partner (kind 1) or equipment (other kinds) event: "0秒", "%lld秒"
    // up to a minute, "%lld分钟" up to an hour, else "%lld小时".
    std::string getLeftTime(int kind) const;
    static std::string formatLeftTime(long long seconds);

    virtual uint32_t getPartnerStopTime() const { return m_nPartnerStopTime; }
    virtual uint32_t getEquipStopTime() const { return m_nEquipStopTime; }
    virtual const std::string& getEquipContent() const { return m_strEquipContent; }
    virtual const std::string& getPartnerContent() const { return m_strPartnerContent; }
    virtual int getEquipRule() const { return m_nEquipRule; }
    virtual int getPartnerRule() const { return m_nPartnerRule; }

private:
    static ZRN_FunctionCompose* s_pInstance;

    // 13208: u32 partner end, u32 equipment end, string partner text, string equipment text,
    // u16 a, a x u8 partner lucky star, u16 b, b x u8 equipment lucky star.
    void sc_compose_info(ZRN_MsgBuffer& body);
    // 13210: u16 n, n x (u8 kind, u8 star, u8 percent).
    void sc_compose_prop(ZRN_MsgBuffer& body);

    uint32_t m_nPartnerStopTime = 0;
    uint32_t m_nEquipStopTime = 0;
    std::string m_strEquipContent;
    std::string m_strPartnerContent;
    int m_nEquipRule = 0;
    int m_nPartnerRule = 0;
    uint8_t m_nLuckyEquipStars[kStars] = {};
    uint8_t m_nLuckyPartnerStars[kStars] = {};
    uint64_t m_nPartnerCosts[kStars] = {};
    uint64_t m_nEquipCosts[kStars] = {};
    std::map<uint8_t, uint8_t> m_mPartnerRates;
    std::map<uint8_t, uint8_t> m_mEquipRates;
};
