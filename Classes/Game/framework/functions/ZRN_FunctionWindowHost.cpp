/*
 * Holds one process-wide host pointer, unowned; a host must uninstall itself before it dies, or
 * installed() would return a dangling pointer.
 */
#include "framework/functions/ZRN_FunctionWindowHost.h"

namespace
{
ZRN_FunctionWindowHost* g_pInstalled = nullptr;
} // namespace

void ZRN_FunctionWindowHost::install(ZRN_FunctionWindowHost* host)
{
    g_pInstalled = host;
}

void ZRN_FunctionWindowHost::uninstall(ZRN_FunctionWindowHost* host)
{
    if (g_pInstalled == host)
        g_pInstalled = nullptr;
}

ZRN_FunctionWindowHost* ZRN_FunctionWindowHost::installed()
{
    return g_pInstalled;
}
