/*
 * Loads the handbook's entries from an XML file and keeps their collected states current from
 * server messages. The constructor registers the message numbers and reads the file; onLoading
 * then asks for each kind, and onMsgDeliver passes the answers through recv_gather_list to
 * activat, which marks entries in the two lists. The window reads the same lists through the star
 * filters when it builds a page.
 */
#include "partners/ZRN_FunctionHandBook.h"

#include "base/RefString.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_BookItemData.h"
#include "partners/ZRN_BookPartnerData.h"
#include "partners/ZRN_HandBookLayerMain.h"
#include "partners/ZRN_HandBookNodeEntrance.h"
#include "partners/ZRN_PartnerTemplate.h"

namespace
{
// Keeps the records the file reader made (one reference each, the reader's).
template <class T> void keep(const std::vector<T*>& records, engine::RefVector<T>& out)
{
    for (T* record : records)
    {
        out.pushBack(record);
        // Released only after pushBack, so the list's own reference keeps the record alive.
        record->release();
    }
}
} // namespace

ZRN_FunctionHandBook::ZRN_FunctionHandBook()
{
    msgRegister(kGatherListReply);
    msgRegister(kGatherNew);
    loadBook();
}

ZRN_FunctionHandBook::~ZRN_FunctionHandBook() = default;

void ZRN_FunctionHandBook::loadBook()
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kBookFile);
    // Without the file nothing is cleared or filled, so a new controller simply has no entries.
    if (!file)
        return;
    m_vPartners.clear();
    m_vEquips.clear();
    std::vector<ZRN_BookPartnerData*> partners;
    ZRN_XmlFile::readNodesByName<ZRN_BookPartnerData, ZRN_BookPartnerData>(file.get(), "pics|partner|pic", partners);
    keep(partners, m_vPartners);
    std::vector<ZRN_BookItemData*> equips;
    ZRN_XmlFile::readNodesByName<ZRN_BookItemData, ZRN_BookItemData>(file.get(), "pics|equip|pic", equips);
    keep(equips, m_vEquips);
    // The backgrounds come from a second parse, as raw rows instead of record objects.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kBookFile);
    if (document)
        ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "pics|handbookbg|handbookbg",
                                            [this](const tinyxml2::XMLElement* row) {
                                                const char* desc = row->Attribute("desc");
                                                // Rows lacking either attribute are skipped. emplace
                                                // keeps the first row of a repeated type, and the
                                                // type is narrowed to eight bits, so it must lie
                                                // between -128 and 127.
                                                if (desc && row->Attribute("type"))
                                                    m_mBackgrounds.emplace(static_cast<int8_t>(row->IntAttribute("type")), desc);
                                                return true;
                                            });
}

ZRN_Window* ZRN_FunctionHandBook::createMainWindow(void*)
{
    auto* window = new (std::nothrow) ZRN_HandBookLayerMain();
    // The controller goes in before initialisation, since onFinishedInitialize builds the first
    // page from it.
    if (window)
        window->setFunctionInterface(this);
    return ZRN_ResWindow::initialised(window);
}

engine::Node* ZRN_FunctionHandBook::createEntrance()
{
    return ZRN_HandBookNodeEntrance::create(this);
}

void ZRN_FunctionHandBook::onLoading()
{
    send_gather_get_list(kKindEquip);
    send_gather_get_list(kKindPartner);
}

void ZRN_FunctionHandBook::onDestroy()
{
    // Once emptied, the lists stay empty for this controller, as loadBook runs only in the
    // constructor; later messages then match no entry.
    m_vPartners.clear();
    m_vEquips.clear();
}

void ZRN_FunctionHandBook::send_gather_get_list(int kind)
{
    ZRN_OutgoingRequest request(kGatherList, kGatherListReply);
    request.buffer().writeU8(static_cast<uint8_t>(kind));
    request.send(false);
}

void ZRN_FunctionHandBook::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (body && (number == kGatherListReply || number == kGatherNew))
        recv_gather_list(*body);
}

void ZRN_FunctionHandBook::recv_gather_list(ZRN_MsgBuffer& body)
{
    uint8_t kind = 0;
    uint16_t n = 0;
    if (!body.readU8(kind) || !body.readU16(n))
        return;
    for (uint16_t i = 0; i < n; ++i)
    {
        uint16_t tid = 0;
        // A body cut short ends the loop here; ids already read stay applied.
        if (!body.readU16(tid))
            return;
        // Kinds go down by one: 1 becomes 0 and 3 becomes 2. A kind of 0 wraps to 255, which
        // activat ignores.
        activat(static_cast<uint8_t>(kind - 1), tid);
    }
}

namespace
{
// Returns a borrowed pointer, or null when no entry has that id; a second entry with the same id
// is not reached.
template <class T> T* firstOf(const engine::RefVector<T>& entries, uint16_t tid)
{
    for (T* entry : entries)
        if (entry->getTid() == tid)
            return entry;
    return nullptr;
}
} // namespace

void ZRN_FunctionHandBook::activat(uint8_t kind, uint16_t tid)
{
    ZRN_BookData* entry = nullptr;
    if (kind == kKindEquip - 1)
        entry = firstOf(m_vEquips, tid);
    else if (kind == kKindPartner - 1)
        entry = firstOf(m_vPartners, tid);
    // The earlier status is not checked, so a hidden entry is marked collected too.
    if (entry)
        entry->setStatus(ZRN_BookData::kCollected);
}

void ZRN_FunctionHandBook::getPartnerByStar(engine::RefVector<ZRN_BookPartnerData>& out, uint8_t star) const
{
    // Entries without a template are left out, whatever star is asked for.
    for (ZRN_BookPartnerData* entry : m_vPartners)
        if (const ZRN_PartnerTemplate* partner = entry->getTemplate(); partner && partner->getStar() == star)
            out.pushBack(entry);
}

void ZRN_FunctionHandBook::getEquipByStar(engine::RefVector<ZRN_BookItemData>& out, uint8_t star) const
{
    for (ZRN_BookItemData* entry : m_vEquips)
        if (const ZRN_ItemTemplate* item = entry->getTemplate(); item && item->getItemStar() == star)
            out.pushBack(entry);
}

std::vector<uint32_t> ZRN_FunctionHandBook::getCollectedPartnerIds() const
{
    std::vector<uint32_t> ids;
    for (const ZRN_BookPartnerData* entry : m_vPartners)
        if (entry->getStatus() == ZRN_BookData::kCollected)
            ids.push_back(entry->getTid());
    return ids;
}
