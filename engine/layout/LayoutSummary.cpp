/*
 * Walks a parsed layout and collects what its owner has to connect. Nodes are visited first and
 * timelines second, so callback handlers follow all node handlers in the list.
 */
#include "layout/LayoutSummary.h"

#include "layout/LayoutSchema.h"
#include "layout/LayoutValues.h"

namespace engine {

LayoutSummary LayoutSummary::of(const LayoutDocument& doc) {
    LayoutSummary s;
    doc.forEachNode([&](const LayoutNodeDesc& n) {
        if (const std::string* handler = n.find("handler")) {
            // An element without a rule, or whose rule is not a menu item, counts as "control".
            const LayoutKindRule* rule = LayoutSchema::kind(n.kind);
            s.handlers.push_back({*handler, rule && rule->menuItem ? "menu" : "control",
                                  n.get("handler-target", "owner"), n.line});
        }
        if (const std::string* member = n.find("member")) {
            int tag = -1;
            // parseInt writes only on success, so an unreadable tag leaves -1.
            if (const std::string* t = n.find("tag")) LayoutValues::parseInt(*t, tag);
            s.members.push_back({*member, n.kind, tag, n.get("bind", "owner"), n.line});
        }
    });
    for (const auto& t : doc.timelines) {
        s.timelines.push_back({t.name, t.duration, t.autoplay});
        for (const auto& cb : t.callbacks) s.handlers.push_back({cb.handler, "callback", cb.target, cb.line});
    }
    return s;
}

}  // namespace engine
