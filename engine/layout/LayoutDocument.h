#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The description tree of a layout file, as the parser reads it: every attribute has been
// checked against the schema, so the builder only converts values.

struct LayoutAttribute {
    std::string name;
    std::string value;
};

// A shape drawn by a draw node (<solid-rect>, <polygon>, <dot>, <segment>).
struct LayoutPrimitiveDesc {
    std::string shape;
    std::vector<LayoutAttribute> attributes;
    int line = 0;

    const std::string* find(const std::string& name) const;
};

struct LayoutNodeDesc {
    std::string kind;  // element name
    int line = 0;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutNodeDesc> children;
    std::unique_ptr<LayoutNodeDesc> stencil;       // clipping-node only
    std::vector<LayoutPrimitiveDesc> primitives;  // draw-node only

    const std::string* find(const std::string& name) const;
    std::string get(const std::string& name, const std::string& fallback = std::string()) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
};

enum class LayoutEasing { Instant, Linear, In, Out, InOut };

struct LayoutKeyframeDesc {
    float time = 0.0f;
    std::string value;
    LayoutEasing easing = LayoutEasing::Linear;  // of the segment that starts at this key
    float rate = 2.0f;
    int line = 0;
};

struct LayoutTrackDesc {
    std::string node;  // a node's name; empty for the root
    std::string property;
    std::vector<LayoutKeyframeDesc> keys;
    int line = 0;
};

struct LayoutCallbackDesc {
    float time = 0.0f;
    std::string handler;
    std::string target = "owner";
    int line = 0;
};

struct LayoutTimelineDesc {
    std::string name;
    float duration = 0.0f;
    bool autoplay = false;
    std::string next;  // timeline that follows when this one completes
    std::vector<LayoutTrackDesc> tracks;
    std::vector<LayoutCallbackDesc> callbacks;
    int line = 0;
};

struct LayoutDocument {
    std::string source;               // file name used in messages
    std::vector<std::string> sheets;  // sprite sheets to load before the nodes are built
    LayoutNodeDesc root;
    std::vector<LayoutTimelineDesc> timelines;

    // Visits every node in reading order (a node before its stencil, then its children).
    template <class F>
    void forEachNode(F&& f) const { visit(root, f); }

private:
    template <class F>
    static void visit(const LayoutNodeDesc& n, F& f) {
        f(n);
        if (n.stencil) visit(*n.stencil, f);
        for (const auto& c : n.children) visit(c, f);
    }
};

}  // namespace engine
