/*
 * Keeps what the compose windows need to know and sends their requests. Costs are read from a
 * configuration file at construction; rates, lucky stars and stop times arrive in two replies that
 * onLoading asks for. The getters answer from this stored state without a request, and the lucky
 * checks compare it with the server's time. A separate pass over unused equipment and partners
 * outside the team decides whether there is material to compose. The reply to cs_compose_do is not
 * among the two messages registered here.
 */
#include "items/ZRN_FunctionCompose.h"

#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/NSTextFormat.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"
#include "items/ZRN_ComposeLayerMain.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"

#include <tinyxml2.h>

#include <algorithm>

ZRN_FunctionCompose* ZRN_FunctionCompose::s_pInstance = nullptr;

namespace
{
// The stars whose material lights a red dot.
constexpr uint8_t kRedDotStars = 3;

// Reads the "item" rows (star, cost) of every child of the root with that name.
void readCosts(const tinyxml2::XMLElement* root, const char* name, uint64_t (&costs)[ZRN_FunctionCompose::kStars])
{
    // Groups of the same name are read one after another into the same slots, so a later row for a
    // star replaces an earlier one. Star 3 goes into slot 2; stars outside 1 to kStars are
    // ignored.
    for (const tinyxml2::XMLElement* group = root->FirstChildElement(name); group;
         group = group->NextSiblingElement(name))
        for (const tinyxml2::XMLElement* row = group->FirstChildElement("item"); row;
             row = row->NextSiblingElement("item"))
        {
            const unsigned star = ZRN_XmlRow(row).UnsignedAttribute("star");
            if (star >= 1 && star <= ZRN_FunctionCompose::kStars)
                costs[star - 1] = ZRN_XmlRow(row).Unsigned64Attribute("cost");
        }
}

// Reads a u16 count and up to five stars into the slots; the rest of the list is skipped.
void readStars(ZRN_MsgFieldReader& reader, uint8_t (&stars)[ZRN_FunctionCompose::kStars])
{
    // Every star is read even when there is no slot left, because the next list starts only after
    // the last entry. Of seven stars the first five are stored and two are read and dropped.
    uint16_t index = 0;
    reader.readList([&] {
        const uint8_t star = reader.u8();
        if (index < ZRN_FunctionCompose::kStars)
            stars[index] = star;
        ++index;
    });
}

bool isLucky(const uint8_t (&stars)[ZRN_FunctionCompose::kStars], int star)
{
    // The range is checked before the cast, which would otherwise turn 257 into 1 and find a
    // match.
    return star >= 1 && star <= ZRN_FunctionCompose::kStars &&
           std::find(std::begin(stars), std::end(stars), static_cast<uint8_t>(star)) != std::end(stars);
}

uint32_t serverTime()
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    return socket ? socket->getServerTime() : 0;
}
} // namespace

ZRN_FunctionCompose::ZRN_FunctionCompose()
{
    // The most recently constructed object becomes the instance.
    s_pInstance = this;
    loadConfigure();
    msgRegister(kInfoReply);
    msgRegister(kPropReply);
}

ZRN_FunctionCompose::~ZRN_FunctionCompose()
{
    // Clears the pointer only if it still means this object, so destroying an older one does not
    // unset a newer one.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

bool ZRN_FunctionCompose::loadConfigure()
{
    // Zeroed before the file is opened, so a failed load leaves zero costs and rules, not values
    // of an earlier load.
    std::fill(std::begin(m_nPartnerCosts), std::end(m_nPartnerCosts), 0);
    std::fill(std::begin(m_nEquipCosts), std::end(m_nEquipCosts), 0);
    m_nEquipRule = 0;
    m_nPartnerRule = 0;
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    m_nEquipRule = ZRN_XmlRow(root).IntAttribute("equipRule");
    m_nPartnerRule = ZRN_XmlRow(root).IntAttribute("partnerRule");
    readCosts(root, "equip_comps", m_nEquipCosts);
    readCosts(root, "card_comps", m_nPartnerCosts);
    return true;
}

void ZRN_FunctionCompose::onLoading()
{
    cs_compose_info();
    cs_compose_prop();
}

void ZRN_FunctionCompose::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == kInfoReply)
        sc_compose_info(*body);
    else if (number == kPropReply)
        sc_compose_prop(*body);
}

// The argument is ignored. The window receives its function before it is initialised, so the
// function is already set while the layout is being set up.
ZRN_Window* ZRN_FunctionCompose::createMainWindow(void*)
{
    auto* window = new (std::nothrow) ZRN_ComposeLayerMain();
    if (!window)
        return nullptr;
    window->setFunctionInterface(this);
    return ZRN_ResWindow::initialised(window);
}

engine::Node* ZRN_FunctionCompose::createEntrance()
{
    ZRN_FunctionBuildingEntrance* entrance = ZRN_FunctionBuildingEntrance::create(this);
    // Worked out once, as the entrance is created; it needs both an opened function and material
    // to compose.
    if (entrance)
        entrance->setIsActive(getIsOpened() && hasComposeMetrail());
    return entrance;
}

void ZRN_FunctionCompose::cs_compose_do(uint8_t mode, uint8_t kind, const uint64_t* uids, uint16_t count)
{
    ZRN_OutgoingRequest request(kCompose, kComposeReply);
    request.buffer().writeU8(mode);
    request.buffer().writeU8(kind);
    // The count written must equal the number of uids that follow. A null array is sent as 0 with
    // none after it, whatever count says; otherwise the array must hold at least count entries.
    request.buffer().writeU16(uids ? count : 0);
    for (uint16_t i = 0; uids && i < count; ++i)
        request.buffer().writeU64(uids[i]);
    request.send(false);
}

void ZRN_FunctionCompose::cs_compose_info()
{
    ZRN_OutgoingRequest request(kInfo, kInfoReply);
    request.send(false);
}

void ZRN_FunctionCompose::cs_compose_prop()
{
    ZRN_OutgoingRequest request(kProp, kPropReply);
    request.send(false);
}

void ZRN_FunctionCompose::sc_compose_info(ZRN_MsgBuffer& body)
{
    // The values come in pairs, partner before equipment, and must be read in this order: stop
    // times, texts, then star lists.
    ZRN_MsgFieldReader reader(body);
    reader.into(m_nPartnerStopTime);
    reader.into(m_nEquipStopTime);
    reader.into(m_strPartnerContent);
    reader.into(m_strEquipContent);
    readStars(reader, m_nLuckyPartnerStars);
    readStars(reader, m_nLuckyEquipStars);
}

void ZRN_FunctionCompose::sc_compose_prop(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    reader.readList([this, &reader] {
        const uint8_t kind = reader.u8();
        const uint8_t star = reader.u8();
        uint8_t percent = 0;
        // An entry whose percentage cannot be read is dropped, so a broken message does not store
        // a rate of 0.
        if (!reader.into(percent))
            return;
        // An entry of another kind has been read in full by now and is simply not stored; the next
        // one still starts at the right place.
        if (kind == kKindPartner)
            m_mPartnerRates[star] = percent;
        else if (kind == kKindEquip)
            m_mEquipRates[star] = percent;
    });
}

// A result of 0 also stands for an unknown star or kind and for a star without a configured cost,
// so it does not by itself mean free.
uint64_t ZRN_FunctionCompose::getComposeCost(uint8_t star, uint8_t kind) const
{
    if (star < 1 || star > kStars)
        return 0;
    if (kind == kKindPartner)
        return m_nPartnerCosts[star - 1];
    if (kind == kKindEquip)
        return m_nEquipCosts[star - 1];
    return 0;
}

uint8_t ZRN_FunctionCompose::getComposeProb(uint8_t star, uint8_t kind) const
{
    const std::map<uint8_t, uint8_t>* rates = kind == kKindPartner ? &m_mPartnerRates
                                              : kind == kKindEquip ? &m_mEquipRates
                                                                   : nullptr;
    if (!rates)
        return 0;
    const auto found = rates->find(star);
    // A star without a received rate counts as certain, 100, while an unknown kind has already
    // returned 0. A received 120 is cut to 100.
    return found == rates->end() ? 100 : std::min<uint8_t>(found->second, 100);
}

bool ZRN_FunctionCompose::hasEquipMetrail() const
{
    // No inventory loaded: nothing to compose, and no store made for asking.
    if (!ZRN_ItemDataCenter::hasInstance())
        return false;
    engine::RefArray* equips = engine::RefArray::create();
    ZRN_ItemDataCenter::getInstance()->getEquips(equips);
    for (uint8_t star = 1; star <= kRedDotStars; ++star)
    {
        // Counted afresh for each star, since the materials must share one star: pieces of star 1
        // and star 2 do not add up.
        int count = 0;
        for (std::size_t i = 0; i < equips->count(); ++i)
        {
            auto* item = dynamic_cast<ZRN_ItemData*>(equips->objectAtIndex(i));
            const ZRN_ItemTemplate* kind = item ? item->getItemTemplate() : nullptr;
            // The increment stands last in the condition, so only an unused piece of the right
            // star is counted; the search stops as soon as kMaterials are found.
            if (kind && !item->getIsUsed() && kind->getItemStar() == star && ++count >= kMaterials)
                return true;
        }
    }
    return false;
}

bool ZRN_FunctionCompose::hasCardMetrail() const
{
    if (!ZRN_PartnerDataCenter::hasInstance())
        return false;
    // Bound by reference, so the partner list is not copied for the count.
    const engine::RefVector<ZRN_PartnerData>& partners = ZRN_PartnerDataCenter::getInstance()->getPartnerArray();
    for (uint8_t star = 1; star <= kRedDotStars; ++star)
    {
        const auto count = std::count_if(partners.begin(), partners.end(), [star](ZRN_PartnerData* partner) {
            // A partner without a template, or one in the team, is no material.
            const ZRN_PartnerTemplate* kind = partner ? partner->getPartnerTemplate() : nullptr;
            return kind && !partner->getIsInTeam() && kind->getStar() == star;
        });
        if (count >= kMaterials)
            return true;
    }
    return false;
}

bool ZRN_FunctionCompose::isPartnerLuckyTime() const
{
    // The stop time itself is outside the period: with a stop at 1000, 999 is lucky and 1000 is
    // not.
    return serverTime() < m_nPartnerStopTime;
}

bool ZRN_FunctionCompose::isEquipLuckyTime() const
{
    return serverTime() < m_nEquipStopTime;
}

// Needs both the running period and the star in the received list; a listed star stops being lucky
// once the time is over.
bool ZRN_FunctionCompose::isLuckyPetStar(int star) const
{
    return isPartnerLuckyTime() && isLucky(m_nLuckyPartnerStars, star);
}

bool ZRN_FunctionCompose::isLuckyItemStar(int star) const
{
    return isEquipLuckyTime() && isLucky(m_nLuckyEquipStars, star);
}

std::string ZRN_FunctionCompose::getLeftTime(int kind) const
{
    const uint32_t end = kind == kKindPartner ? m_nPartnerStopTime : m_nEquipStopTime;
    // Widened to signed 64 bits before subtracting: an end at 100 and a time of 160 give -60,
    // shown as zero seconds, where unsigned 32-bit values would wrap to a huge remainder. A kind
    // other than partner uses the equipment time.
    return formatLeftTime(static_cast<long long>(end) - static_cast<long long>(serverTime()));
}

// Shows one unit, rounded down, and changes unit only above each limit: 60 stays 60 seconds, 61
// becomes 1 minute, 3600 is 60 minutes, and both 3601 and 7199 are 1 hour.
std::string ZRN_FunctionCompose::formatLeftTime(long long seconds)
{
    if (seconds <= 0)
        return "0秒";
    if (seconds > 3600)
        return NSTextFormat::formatBounded(64, "%lld小时", seconds / 3600);
    if (seconds <= 60)
        return NSTextFormat::formatBounded(64, "%lld秒", seconds);
    return NSTextFormat::formatBounded(64, "%lld分钟", seconds / 60);
}
