/*
 * Passes newly assigned layout nodes to the one installed sink, which is not owned and must be
 * uninstalled before it is destroyed.
 */
#include "framework/windows/ZRN_TutorialNodeSink.h"

namespace {

ZRN_TutorialNodeSink*& currentSink()
{
    static ZRN_TutorialNodeSink* sink = nullptr;
    return sink;
}

} // namespace

void ZRN_TutorialNodeSink::install(ZRN_TutorialNodeSink* sink)
{
    currentSink() = sink;
}

void ZRN_TutorialNodeSink::uninstall(ZRN_TutorialNodeSink* sink)
{
    if (currentSink() == sink)
        currentSink() = nullptr;
}

ZRN_TutorialNodeSink* ZRN_TutorialNodeSink::installed()
{
    return currentSink();
}

void onTutrioalNodeAssign(engine::Node* node, bool replace)
{
    // A null node, or one assigned before a sink is installed, is dropped and not queued.
    if (node && currentSink())
        currentSink()->pushNewNode(node, replace);
}
