/*
 * Plays the owner of a layout in the reader tests. While a layout is built, the reader calls in
 * with members and handler names, which are noted in order; the handlers returned here note their
 * own calls later, when a touch or a timeline runs them.
 */
#pragma once

#include <string>
#include <vector>

#include "layout/LayoutMemberAssigner.h"
#include "layout/LayoutSelectorResolver.h"
#include "scene/Node.h"

// A layout owner that records what the reader reports and resolves every handler whose name
// starts with "on" to one that records its calls.
class RecordingOwner : public engine::Node, public engine::LayoutMemberAssigner, public engine::LayoutSelectorResolver {
public:
    struct Member {
        std::string name;
        int tag;
        bool targetIsOwner;
        engine::Node* node;
    };

    ENGINE_CREATE_FUNC(RecordingOwner)

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override {
        // The tag is copied at this moment, so it must already be set on the node. The result is
        // true just when the owner itself is the target.
        members.push_back({memberName, node->getTag(), target == this, node});
        return target == this;
    }
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override {
        resolved.push_back(std::string("menu:") + name + (target == this ? "" : "@root"));
        const std::string n = name;
        // rfind with position 0 matches at the start only: "onGo" passes, "unknownName" does not
        // and gets no handler.
        if (n.rfind("on", 0) != 0) return nullptr;
        // The name is captured by value because the handler runs after this call has returned. It
        // also holds a plain pointer to the owner, which must outlive it.
        return [this, n](engine::Ref*) { calls.push_back(n); };
    }
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override {
        resolved.push_back(std::string("control:") + name + (target == this ? "" : "@root"));
        const std::string n = name;
        if (n.rfind("on", 0) != 0) return nullptr;
        return [this, n](engine::Ref*, engine::ControlEvent) { calls.push_back(n); };
    }

    std::vector<Member> members;
    std::vector<std::string> resolved;
    // Filled when handlers run, unlike resolved, which is filled while the layout is read.
    std::vector<std::string> calls;

protected:
    RecordingOwner() = default;
};
