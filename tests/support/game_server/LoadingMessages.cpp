#include "LoadingMessages.h"

#include "FormationMessages.h"
#include "GateMessages.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"

namespace zrntest
{
namespace LoadingMessages
{
void answerLoading(GameServer& server, const SamplePlayer& player)
{
    PartnerMessages::answerPartners(server, player);
    RoleMessages::answerRoleLoading(server, player);
    GateMessages::answerGateLoading(server, player);
    ItemMessages::answerItems(server, player);
    FormationMessages::answerSlotList(server, player);
    NoticeMessages::answerNotice(server, player);
}
}
}
