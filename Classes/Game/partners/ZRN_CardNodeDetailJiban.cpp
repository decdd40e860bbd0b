/*
 * Lists the bonds of a partner template and colours each by whether the formation fulfils it.
 * onRefresh rebuilds the list through the container base, using the bond id as the item's tag.
 */
#include "partners/ZRN_CardNodeDetailJiban.h"

#include <vector>

#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerDestiny.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_TeamPartner.h"

namespace
{
constexpr uint8_t kPartnerBond = 1;
constexpr uint8_t kEquipBond = 2;

// True when every non-zero needed id passes the test (all zero pass).
template <class Test>
bool allNeeded(const ZRN_PartnerDestiny* bond, Test test)
{
    uint16_t needs[ZRN_PartnerDestiny::kNeeds] = {};
    bond->getNeedOption(needs);
    for (uint16_t id : needs)
        if (id != 0 && !test(id))
            return false;
    return true;
}
} // namespace

ZRN_CardNodeDetailJiban::~ZRN_CardNodeDetailJiban() = default;

engine::Node* ZRN_CardNodeDetailJiban::createItem(uint16_t bondId, const std::string& name,
                                                  const std::string& description)
{
    return createTextItem("[" + name + "] " + description, bondId);
}

void ZRN_CardNodeDetailJiban::onRefresh()
{
    clear();
    const ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    std::vector<const ZRN_PartnerDestiny*> bonds;
    partnerTemplate->getDestinys(bonds);
    const ZRN_PartnerData* partner = getPartnerData();
    const bool inTeam = partner && partner->getIsInTeam();
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    // The slot is looked up only for a partner in the team; if it stays null, an equipment bond
    // with any need is inactive.
    const ZRN_TeamPartner* slot =
        inTeam && formation ? formation->getTeamMemberByPartnerUid(partner->getUid()) : nullptr;
    for (const ZRN_PartnerDestiny* bond : bonds)
    {
        engine::Node* item = createItem(bond->getID(), bond->getName(), bond->getDescription());
        if (!item)
            continue;
        // The item must be in the container before activate, which finds it there by tag.
        pushItem(item);
        if (!inTeam)
        {
            activate(false, bond->getID());
            continue;
        }
        if (bond->getType() == kEquipBond)
            activate(allNeeded(bond, [slot](uint16_t id) { return slot && slot->hasEquip(id); }), bond->getID());
        else if (bond->getType() == kPartnerBond)
            activate(allNeeded(bond, [formation](uint16_t id) { return formation && formation->checkInTeamByType(id); }),
                     bond->getID());
    }
    // Returning here leaves the panel at its layout size; adjust would shrink the area to height
    // 0.
    if (getItemsCount() == 0)
        return;
    setLineDistance(10.f);
    // Reversed because adjust starts at the bottom, so the first bond ends up on top.
    reverseNodes();
    adjust();
}
