/*
 * Takes the client from an empty start to a signed-in player with partners, items and a formation.
 * SetUp() prepares the server's answers and the role data, login() then loads the three stores,
 * and sendAndWait() runs a single exchange on top of that. Tests call login() before they use a
 * slot.
 */
#include "FormationFixture.h"

#include "FormationMessages.h"
#include "ItemMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "framework/app/ZRN_DataCenter.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_TeamPartner.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

void FormationFixture::SetUp()
{
    GameFixture::SetUp();
    connectTo(server);
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    // The same roster object goes to the item and formation answers below, so all three describe
    // the same partners and equipment.
    roster = zrntest::PartnerMessages::answerPartners(server, player);
    zrntest::ItemMessages::answerItems(server, roster);
    zrntest::FormationMessages::answerFormation(server, roster);
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    // The function manager's own controller, which the home screen and the windows reach.
    ZRN_FunctionManager::getInstance();
    ASSERT_NE(ZRN_FunctionFormation::getInstance(), nullptr);
}

void FormationFixture::login()
{
    ZRN_PartnerDataCenter::getInstance()->onLoading();
    ZRN_ItemDataCenter::getInstance()->onLoading();
    formation()->onLoading();
    // The count is tested first, so slot(1) is not touched before the formation has arrived.
    ASSERT_TRUE(pumpUntil([this] { return formation()->getPartnerCount() == 3 && slot(1)->getWornItems()->count() == 2; }));
    for (int number : {10408, 10410, 10412, 10612, 10641})
        replies.msgRegister(number);
}

uint8_t FormationFixture::sendAndWait(const std::function<void()>& send, uint16_t reply)
{
    // Counted before sending, so an earlier reply of the same number cannot end the wait.
    const size_t before = replies.countOf(reply);
    send();
    EXPECT_TRUE(pumpUntil([&] { return replies.countOf(reply) > before; })) << reply;
    // Searches from the newest reply back. An empty body or a missing reply gives 0, the same as a
    // result byte of 0.
    for (auto got = replies.got.rbegin(); got != replies.got.rend(); ++got)
        if (got->number == reply)
            return got->body.empty() ? 0 : got->body.front();
    return 0;
}

ZRN_TeamPartner* FormationFixture::slot(uint8_t position) const
{
    return formation()->getTeamMemberByPos(position);
}

ZRN_FunctionFormation* FormationFixture::formation()
{
    return ZRN_FunctionFormation::getInstance();
}
