#include "LoadingMessages.h"

#include "FormationMessages.h"
#include "GateMessages.h"
#include "HandbookMessages.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"

namespace zrntest
{
namespace LoadingMessages
{
void answerLoading(GameServer& server, const SamplePlayer& player, const FormationMessages::Report& formationReport)
{
    // One roster for the partners, the items and the formation, which change each other.
    const auto roster = PartnerMessages::answerPartners(server, player);
    RoleMessages::answerRoleLoading(server, player);
    GateMessages::answerGateLoading(server, player);
    ItemMessages::answerItems(server, roster);
    FormationMessages::answerFormation(server, roster, formationReport);
    NoticeMessages::answerNotice(server, player);
    HandbookMessages::answerHandbook(server, roster);
}
}
}
