#include "LoadingMessages.h"

#include "ComposeMessages.h"
#include "FormationMessages.h"
#include "GateMessages.h"
#include "HandbookMessages.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"
#include "ShopMessages.h"

namespace zrntest
{
namespace LoadingMessages
{
void answerLoading(GameServer& server, const SamplePlayer& player, const FormationMessages::Report& report)
{
    const auto prefixed = [report](const char* prefix) -> FormationMessages::Report {
        if (!report)
            return {};
        return [report, prefix](const std::string& change) { report(prefix + change); };
    };
    // One roster for the partners, the items and the formation, which change each other.
    const auto roster = PartnerMessages::answerPartners(server, player, prefixed("partner "));
    RoleMessages::answerRoleLoading(server, player);
    GateMessages::answerGateLoading(server, player);
    ItemMessages::answerItems(server, roster, prefixed("items "));
    FormationMessages::answerFormation(server, roster, prefixed("formation "));
    ComposeMessages::answerCompose(server, roster, prefixed("compose "));
    NoticeMessages::answerNotice(server, player);
    HandbookMessages::answerHandbook(server, roster);
    ShopMessages::answerShops(server, roster);
}
}
}
