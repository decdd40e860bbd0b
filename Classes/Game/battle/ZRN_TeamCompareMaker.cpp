/*
 * Keeps one maker function for the whole program, which install stores and make calls.
 */
#include "battle/ZRN_TeamCompareMaker.h"

#include "base/Log.h"

namespace
{
ZRN_TeamCompareMaker::Maker& maker()
{
    // Built on first use, so installing works even during static initialisation.
    static ZRN_TeamCompareMaker::Maker installed;
    return installed;
}
} // namespace

void ZRN_TeamCompareMaker::install(Maker make)
{
    // A later install replaces the earlier maker, and an empty one removes it.
    maker() = std::move(make);
}

bool ZRN_TeamCompareMaker::installed()
{
    return static_cast<bool>(maker());
}

ZRN_Window* ZRN_TeamCompareMaker::make(const ZRN_TeamCompare& compare)
{
    if (!maker())
    {
        engine::log(engine::LogLevel::Warning, "ZRN_TeamCompareMaker: no team comparison installed");
        return nullptr;
    }
    return maker()(compare);
}
