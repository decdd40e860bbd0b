/*
 * Reuses the toggle unchanged, setting the coin layout's path over the base's.
 */
#include "arena/ZRN_NodeSelectCoin.h"

ZRN_NodeSelectCoin::ZRN_NodeSelectCoin()
{
    m_szResPath = kCoinLayout;
}

ZRN_NodeSelectCoin* ZRN_NodeSelectCoin::create()
{
    return initialised(new ZRN_NodeSelectCoin());
}
