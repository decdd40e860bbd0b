/*
 * Sends the request for a single exploration and builds the window and the home screen entrance,
 * handing this controller to both. It registers and reads no reply itself, so sending changes
 * nothing held here.
 */
#include "adventure/ZRN_FunctionCheckCase.h"

#include "adventure/ZRN_CheckCaseLayerMain.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionCheckCase::ZRN_FunctionCheckCase() = default;

ZRN_FunctionCheckCase::~ZRN_FunctionCheckCase() = default;

ZRN_Window* ZRN_FunctionCheckCase::createMainWindow(void*)
{
    return ZRN_CheckCaseLayerMain::createFor(this);
}

engine::Node* ZRN_FunctionCheckCase::createEntrance()
{
    return ZRN_FunctionBuildingEntrance::create(this);
}

bool ZRN_FunctionCheckCase::SendExplorOne()
{
    return ZRN_OutgoingRequest(kExploreRequest, kExploreReply).send(false);
}
