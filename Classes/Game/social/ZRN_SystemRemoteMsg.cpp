/*
 * Turns broadcast pushes into display texts and holds them in a bounded first-in, first-out queue.
 * A push goes from onMsgDeliver through readPush, which fills a new parameter object, to pushBack;
 * popFront later hands it out. Numbered texts need load to have filled the template map first,
 * since the key is resolved when the push arrives and not when it is shown.
 */
#include "social/ZRN_SystemRemoteMsg.h"

#include <memory>

#include <tinyxml2.h>

#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_ChapterXmlData.h"
#include "adventure/ZRN_DungeonData.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_RichText.h"
#include "social/NSChatText.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_ItemView.h"
#include "partners/ZRN_PartnerView.h"

namespace
{
const engine::Color3B kPlayerColor(255, 99, 0);
const engine::Color3B kPlaceColor(0, 255, 0);

std::string coloured(const std::string& text, const engine::Color3B& color)
{
    std::string out;
    ZRN_RichElementText::convert2RichText(text, color, out);
    return out;
}

// A player's name in its colour, escaped: it is the player's own text.
std::string playerName(const std::string& name)
{
    // Escaping comes before colouring; the other way round it would also escape the mark-up that
    // the colouring adds.
    return coloured(NSChatText::escapeMarkup(name), kPlayerColor);
}

// "恭喜<player>" + middle + "<name>", the name in the colour of its star; empty without a star.
std::string congratulation(const std::string& player, const char* middle, const std::string& name, uint8_t star)
{
    if (star == 0)
        return std::string();
    return "恭喜" + playerName(player) + middle + coloured(name, ZRN_IconDecorationData::getColorByStar(star));
}
} // namespace

const uint16_t ZRN_SystemRemoteMsg::kPushes[6] = {kPartnerPromoted, kEquipmentRefined, kFreeText,
                                                  kTemplateText,     kTemplateWithParams, kRareDrop};

ZRN_SystemRemoteMsg::ZRN_SystemRemoteMsg()
{
    for (const uint16_t number : kPushes)
        msgRegister(number);
}

ZRN_SystemRemoteMsg::~ZRN_SystemRemoteMsg() = default;

void ZRN_SystemRemoteMsg::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // A full queue is checked before anything is parsed; pushBack checks again because it can also
    // be called directly.
    if (!body || m_vQueue.size() >= getCapacity())
        return;
    ZRN_SystemRemoteMsgParam* param = ZRN_SystemRemoteMsgParam::create();
    // create() returns an autoreleased object, so one that is refused here needs no explicit
    // release.
    if (param && readPush(number, *body, *param))
        pushBack(param);
}

// Each case reads its fields in wire order and leaves its sentence in the template string. Only
// kTemplateWithParams adds parameters; the other texts have none, so getDisplayString returns them
// unchanged and a "[" in them is not taken as a placeholder.
bool ZRN_SystemRemoteMsg::readPush(int number, ZRN_MsgBuffer& body, ZRN_SystemRemoteMsgParam& param) const
{
    switch (number)
    {
    case kFreeText:
    {
        std::string text;
        body.readString(text);
        param.setTemplateString(text);
        return true;
    }
    case kTemplateText:
    case kTemplateWithParams:
    {
        uint16_t key = 0;
        if (!body.readU16(key))
            return false;
        // An unknown key gives an empty template and the broadcast is still queued;
        // getDisplayString then returns false for it.
        param.setTemplateString(getTemplate(key));
        // The result is not checked: with an empty list the template remains and is shown as it
        // stands.
        if (number == kTemplateWithParams)
            param.readMsgBuffer(body);
        return true;
    }
    case kPartnerPromoted:
    {
        std::string player;
        body.readString(player);
        ZRN_PartnerView view;
        std::string name;
        // A view that cannot be read counts as star 0, for which congratulation returns an empty
        // text.
        const uint8_t star = view.readMsgBuffer(body) ? view.getNameString(name) : 0;
        param.setTemplateString(congratulation(player, "成功进阶,获得:", name, star));
        return true;
    }
    case kEquipmentRefined:
    {
        std::string player;
        body.readString(player);
        ZRN_ItemView view;
        view.readMsgBuffer(body);
        std::string name;
        const uint8_t star = view.getNameString(name);
        param.setTemplateString(congratulation(player, "精炼装备成功,获得:", name, star));
        return true;
    }
    case kRareDrop:
    {
        std::string player;
        body.readString(player);
        uint32_t itemId = 0;
        uint8_t count = 0;
        uint32_t dungeonId = 0;
        uint32_t chapterId = 0;
        // The reads run left to right and stop at the first failure, so their order must match the
        // message.
        if (!body.readU32(itemId) || !body.readU8(count) || !body.readU32(dungeonId) || !body.readU32(chapterId))
            return false;
        const std::string text = dropText(player, itemId, count, dungeonId, chapterId);
        if (text.empty())
            return false;
        param.setTemplateString(text);
        return true;
    }
    default:
        return false;
    }
}

std::string ZRN_SystemRemoteMsg::dropText(const std::string& player, uint32_t itemId, uint8_t count,
                                          uint32_t dungeonId, uint32_t chapterId)
{
    // Template ids are looked up as 16 bits. Without the range check the cast below would turn
    // 65537 into 1 and name a different item.
    if (!ZRN_AdvantureConfigure::hasInstance() || itemId > 0xFFFF)
        return std::string();
    const std::shared_ptr<ZRN_ChapterXmlData> chapter =
        ZRN_AdvantureConfigure::getInstance()->getChapterDataById(chapterId);
    // A missing chapter also leaves the dungeon null, so the single dungeon test below covers both
    // before chapter->getName() is used.
    const std::shared_ptr<ZRN_DungeonData> dungeon = chapter ? chapter->getDungeonById(dungeonId) : nullptr;
    const ZRN_ItemTemplate* item =
        ZRN_ItemTemplateData::getInstance()->getItemTemplate(static_cast<uint16_t>(itemId));
    if (!dungeon || !item)
        return std::string();
    const std::string place = chapter->getName() + "-" + dungeon->getName();
    const std::string gain = item->getName() + " x" + std::to_string(count);
    return "恭喜 " + playerName(player) + ", 在副本 " + coloured(place, kPlaceColor) + " 中,幸运的获得了 " +
           coloured(gain, ZRN_IconDecorationData::getColorByStar(item->getItemStar())) + " !";
}

ZRN_SystemRemoteMsgParam* ZRN_SystemRemoteMsg::popFront()
{
    ZRN_SystemRemoteMsgParam* param = m_vQueue.front();
    if (!param)
        return nullptr;
    // This reference passes to the caller. It must be taken before the erase, which gives up the
    // queue's own reference and could otherwise free the object.
    param->retain();
    m_vQueue.erase(0);
    return param;
}

bool ZRN_SystemRemoteMsg::pushBack(ZRN_SystemRemoteMsgParam* param)
{
    if (!param || m_vQueue.size() >= getCapacity())
        return false;
    m_vQueue.pushBack(param);
    return true;
}

std::string ZRN_SystemRemoteMsg::getTemplate(uint16_t key) const
{
    const auto found = m_mTemplates.find(key);
    return found == m_mTemplates.end() ? std::string() : found->second;
}

bool ZRN_SystemRemoteMsg::load()
{
    // The old templates go before the file is read, so a failed load leaves the map empty.
    m_mTemplates.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTemplateFile);
    if (!document)
        return false;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "messages|message", [this](const tinyxml2::XMLElement* element) {
        const char* text = element->Attribute("messtr");
        const uint16_t key = static_cast<uint16_t>(element->IntAttribute("mesid"));
        // emplace does not overwrite, which keeps the first text of a repeated key; a missing
        // "messtr" is stored as an empty text.
        m_mTemplates.emplace(key, text ? text : "");
        return true;
    });
    return !m_mTemplates.empty();
}

void ZRN_SystemRemoteMsg::destroy()
{
    m_mTemplates.clear();
}
