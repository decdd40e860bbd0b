/*
 * Reads one round's numbers, then its rewards, which are not touched when the numbers fail.
 */
#include "adventure/ZRN_FishingUpdate.h"

ZRN_FishingUpdate::ZRN_FishingUpdate() = default;

ZRN_FishingUpdate::~ZRN_FishingUpdate() = default;

bool ZRN_FishingUpdate::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return readNumbers(buffer) && readRewards(buffer);
}
