/*
 * Keeps the one installed session as a plain pointer that this code never deletes.
 */
#include "framework/net/ZRN_LoginSession.h"

namespace
{
ZRN_LoginSession* g_pInstalled = nullptr;
} // namespace

void ZRN_LoginSession::install(ZRN_LoginSession* session)
{
    g_pInstalled = session;
}

ZRN_LoginSession* ZRN_LoginSession::installed()
{
    return g_pInstalled;
}
