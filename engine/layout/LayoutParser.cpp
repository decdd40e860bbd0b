/*
 * Turns the bytes of an XML layout into a LayoutDocument and refuses anything the schema does not
 * allow. The static entry point parses the XML, then hands the document element to a Reader, which
 * walks the elements recursively and copies names and values into the description tree as text.
 * Attributes are checked while their element is read. Timelines are checked last, because their
 * tracks refer to nodes by name and those names are collected during the walk. The first problem
 * ends the work: the message is stored once and false travels up through each caller.
 */
#include "layout/LayoutParser.h"

#include <tinyxml2.h>

#include <cstring>
#include <map>
#include <set>

#include "layout/LayoutSchema.h"
#include "layout/LayoutValues.h"

namespace engine {
namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

// Holds the state of one pass over one document: the node names seen so far and the message of the
// failure. Neither is ever reset, so a second document needs a new Reader, otherwise names from
// the first would count as duplicates.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    // Sorts the children of the document element into sheets, timelines and the root. An element
    // that is neither a sheet nor a timeline is taken for the root node, so a misspelt <sheet> is
    // reported by node() as an unknown kind, or as a second root if one was already read.
    bool document(const XMLElement* top, LayoutDocument& doc) {
        if (std::strcmp(top->Name(), "layout") != 0) {
            return fail(top, std::string("the document element must be <layout>, not <") + top->Name() + ">");
        }
        // The version may be left out; when it is written, it must be exactly the text 1.
        for (const XMLAttribute* at = top->FirstAttribute(); at; at = at->Next()) {
            if (std::strcmp(at->Name(), "version") != 0) {
                return fail(top, std::string("unknown property \"") + at->Name() + "\" of <layout>");
            }
            if (std::strcmp(at->Value(), "1") != 0) {
                return fail(top, std::string("unsupported layout version \"") + at->Value() + "\"");
            }
        }
        bool haveRoot = false;
        for (const XMLElement* e = top->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const std::string name = e->Name();
            if (name == "sheet") {
                std::string file;
                if (!sheet(e, file)) return false;
                doc.sheets.push_back(file);
            } else if (name == "timeline") {
                // The entry is added first and filled in place. On failure it stays in the
                // document half read, which is why the result is usable only when true comes back.
                doc.timelines.emplace_back();
                if (!timeline(e, doc.timelines.back())) return false;
            } else {
                if (haveRoot) return fail(e, "a layout has exactly one root node; a second one: <" + name + ">");
                // No parent is passed, so a menu item cannot be the root: it is accepted only
                // below a <menu>.
                if (!node(e, doc.root, nullptr)) return false;
                haveRoot = true;
            }
        }
        if (!haveRoot) return fail(top, "the layout has no root node");
        // Runs after the loop so that a timeline may stand before the root node in the file; by
        // now names_ holds the whole tree.
        return checkTimelines(doc);
    }

    const std::string& error() const { return error_; }

private:
    bool fail(const XMLElement* e, const std::string& what) { return failAt(e ? e->GetLineNum() : 0, what); }
    bool failAt(int line, const std::string& what) {
        error_ = source_ + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    bool sheet(const XMLElement* e, std::string& file) {
        for (const XMLAttribute* at = e->FirstAttribute(); at; at = at->Next()) {
            if (std::strcmp(at->Name(), "file") != 0) {
                return fail(e, std::string("unknown property \"") + at->Name() + "\" of <sheet>");
            }
            file = at->Value();
        }
        // Catches a missing attribute as well as an empty one, since the string starts out empty.
        if (file.empty()) return fail(e, "<sheet> needs a \"file\"");
        if (e->FirstChildElement()) return fail(e, "<sheet> takes no children");
        return true;
    }

    // Reads and checks the attributes of an element against a rule.
    bool attributes(const XMLElement* e, const LayoutKindRule& rule, std::vector<LayoutAttribute>& out) {
        // First pass, over what is written: each attribute must be known to the rule and its text
        // must fit the type. The two loops below then look for what is not written.
        for (const XMLAttribute* at = e->FirstAttribute(); at; at = at->Next()) {
            const LayoutAttributeRule* as = rule.attribute(at->Name());
            if (!as) {
                return fail(e, std::string("unknown property \"") + at->Name() + "\" of <" + rule.element + ">");
            }
            std::string why;
            // The check fills in only the middle of the sentence. For opacity="300" the message
            // ends in: must be an integer from 0 to 255, not "300".
            if (!LayoutSchema::checkValue(*as, at->Value(), why)) {
                return fail(e, std::string("property \"") + at->Name() + "\" of <" + rule.element + "> must be " +
                                   why + ", not \"" + at->Value() + "\"");
            }
            // The text is kept as written; the schema check throws its parsed value away, so the
            // builder converts it again.
            out.push_back({at->Name(), at->Value()});
        }
        // Tests presence only. An empty value has already gone through the type check above, and a
        // string type accepts it.
        for (const auto& as : rule.attributes) {
            if (as.required && !e->Attribute(as.name.c_str())) {
                return fail(e, "<" + rule.element + "> needs the property \"" + as.name + "\"");
            }
        }
        // Each group needs at least one of its attributes, and more than one is fine. For the
        // group normal, normal-file with neither present, the names add up to: "normal" or
        // "normal-file".
        for (const auto& group : rule.oneOf) {
            bool any = false;
            std::string names;
            for (const auto& n : group) {
                any = any || e->Attribute(n.c_str());
                names += (names.empty() ? "\"" : " or \"") + n + "\"";
            }
            if (!any) return fail(e, "<" + rule.element + "> needs " + names);
        }
        return true;
    }

    // Reads one node and, by recursion, everything below it. The parent is the rule of the
    // enclosing node, or null for the root and for the node in a stencil, where no rule about
    // children applies. The order matters: the kind is settled before its attributes are checked,
    // and the name is registered before the children are read, so on a clash the later node in the
    // file is the one reported.
    bool node(const XMLElement* e, LayoutNodeDesc& out, const LayoutKindRule* parent) {
        const LayoutKindRule* rule = LayoutSchema::kind(e->Name());
        if (!rule) {
            // A shape outside a <draw-node> arrives here because the root and a stencil's content
            // are passed on unsorted; it gets its own message instead of "unknown node kind".
            if (LayoutSchema::shape(e->Name())) {
                return fail(e, std::string("<") + e->Name() + "> is a shape and belongs in a <draw-node>");
            }
            return fail(e, std::string("unknown node kind <") + e->Name() + ">");
        }
        if (parent && parent->children == LayoutKindRule::Children::None) {
            return fail(e, "<" + parent->element + "> takes no child nodes");
        }
        // One comparison covers both directions. An item in a <menu> gives true and true and
        // passes; a sprite in a <menu> gives false and true, an item in a plain node gives true
        // and false, and both of these fail. The message then depends on which side was the item.
        if (rule->menuItem != (parent && parent->children == LayoutKindRule::Children::MenuItems)) {
            return fail(e, rule->menuItem ? "<" + rule->element + "> must be a child of a <menu>"
                                          : "a <menu> holds only menu items, not <" + rule->element + ">");
        }
        out.kind = rule->element;
        out.line = e->GetLineNum();
        if (!attributes(e, *rule, out.attributes)) return false;
        // Names are optional, but unique across the whole layout, stencil content included,
        // because tracks find their node by name alone. The kind is stored along with the name so
        // that checkTimelines() can tell which properties may be animated.
        if (const std::string* name = out.find("name")) {
            if (name->empty()) return fail(e, "a node name must not be empty");
            if (!names_.emplace(*name, out.kind).second) {
                return fail(e, "the node name \"" + *name + "\" is used twice");
            }
        }
        // Whitespace between child elements is just indentation and passes.
        if (e->GetText() && std::string(e->GetText()).find_first_not_of(" \t\r\n") != std::string::npos) {
            return fail(e, "<" + rule->element + "> holds text; texts go into a \"text\" property");
        }
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            const std::string cname = c->Name();
            if (cname == "stencil") {
                if (!rule->stencil) return fail(c, "<stencil> belongs only in a <clipping-node>");
                if (out.stencil) return fail(c, "a <clipping-node> has one <stencil>");
                const XMLElement* s = c->FirstChildElement();
                // Refuses an empty stencil, one with two or more nodes and one with attributes in
                // a single test; s is checked first because the sibling test needs it.
                if (!s || s->NextSiblingElement() || c->FirstAttribute()) {
                    return fail(c, "<stencil> holds exactly one node and no properties");
                }
                out.stencil.reset(new LayoutNodeDesc());
                // The null parent keeps the clipping node's rules for its children away from the
                // stencil, whose single node is checked like a root.
                if (!node(s, *out.stencil, nullptr)) return false;
            } else if (const LayoutKindRule* shape = LayoutSchema::shape(cname)) {
                if (!rule->primitives) return fail(c, "<" + cname + "> is a shape and belongs in a <draw-node>");
                LayoutPrimitiveDesc p;
                p.shape = cname;
                p.line = c->GetLineNum();
                if (!attributes(c, *shape, p.attributes)) return false;
                out.primitives.push_back(std::move(p));
            } else {
                out.children.emplace_back();
                // The reference to the new child stays valid during the recursion, because the
                // call adds only to that child's own vectors, not to this one.
                if (!node(c, out.children.back(), rule)) return false;
            }
        }
        return true;
    }

    // Reads a time in seconds. A missing optional attribute returns true and leaves the caller's
    // default untouched; a number below zero is refused, zero is fine.
    bool floatAttr(const XMLElement* e, const char* name, bool required, float& out) {
        const char* v = e->Attribute(name);
        if (!v) return required ? fail(e, std::string("<") + e->Name() + "> needs the property \"" + name + "\"") : true;
        if (!LayoutValues::parseFloat(v, out) || out < 0) {
            return fail(e, std::string("property \"") + name + "\" must be a number of seconds, not \"" + v + "\"");
        }
        return true;
    }

    // Timelines, tracks, keys and callbacks have no rule in the schema, so their allowed
    // attributes are listed at the call. Without this check a misspelt optional attribute would
    // silently fall back to its default.
    bool onlyAttributes(const XMLElement* e, std::initializer_list<const char*> allowed) {
        for (const XMLAttribute* at = e->FirstAttribute(); at; at = at->Next()) {
            bool ok = false;
            for (const char* n : allowed) ok = ok || std::strcmp(n, at->Name()) == 0;
            if (!ok) return fail(e, std::string("unknown property \"") + at->Name() + "\" of <" + e->Name() + ">");
        }
        return true;
    }

    // Reads what can be judged within the element itself. Whether "next" exists, whether names
    // repeat and whether times fit the duration is left to checkTimelines(), since a timeline may
    // refer to one further down the file.
    bool timeline(const XMLElement* e, LayoutTimelineDesc& t) {
        t.line = e->GetLineNum();
        if (!onlyAttributes(e, {"name", "duration", "autoplay", "next"})) return false;
        const char* name = e->Attribute("name");
        if (!name || !*name) return fail(e, "<timeline> needs a \"name\"");
        t.name = name;
        if (!floatAttr(e, "duration", true, t.duration)) return false;
        if (const char* ap = e->Attribute("autoplay")) {
            if (!LayoutValues::parseBool(ap, t.autoplay)) return fail(e, "property \"autoplay\" must be true or false");
        }
        if (const char* next = e->Attribute("next")) t.next = next;
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            const std::string cname = c->Name();
            if (cname == "track") {
                t.tracks.emplace_back();
                if (!track(c, t.tracks.back())) return false;
            } else if (cname == "callback") {
                LayoutCallbackDesc cb;
                cb.line = c->GetLineNum();
                if (!onlyAttributes(c, {"time", "handler", "target"}) || !floatAttr(c, "time", true, cb.time)) {
                    return false;
                }
                const char* h = c->Attribute("handler");
                if (!h || !*h) return fail(c, "<callback> needs a \"handler\"");
                cb.handler = h;
                if (const char* target = c->Attribute("target")) {
                    cb.target = target;
                    // If the attribute is absent, the default "owner" from the description stays.
                    if (cb.target != "owner" && cb.target != "root") {
                        return fail(c, "property \"target\" must be one of owner, root");
                    }
                }
                t.callbacks.push_back(cb);
            } else {
                return fail(c, "a <timeline> holds <track> and <callback> elements, not <" + cname + ">");
            }
        }
        return true;
    }

    // Keeps the key values as text, because their type depends on the kind of the target node,
    // which may not have been read yet. An absent "node" leaves the name empty, which means the
    // root.
    bool track(const XMLElement* e, LayoutTrackDesc& tr) {
        tr.line = e->GetLineNum();
        if (!onlyAttributes(e, {"node", "property"})) return false;
        if (const char* n = e->Attribute("node")) tr.node = n;
        const char* p = e->Attribute("property");
        if (!p || !*p) return fail(e, "<track> needs a \"property\"");
        tr.property = p;
        for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) {
                return fail(k, std::string("a <track> holds <key> elements, not <") + k->Name() + ">");
            }
            LayoutKeyframeDesc key;
            key.line = k->GetLineNum();
            if (!onlyAttributes(k, {"time", "value", "easing", "easing-rate"}) || !floatAttr(k, "time", true, key.time)) {
                return false;
            }
            const char* v = k->Attribute("value");
            // Only a missing value is refused here; an empty one goes on to the type check in
            // checkTimelines().
            if (!v) return fail(k, "<key> needs a \"value\"");
            key.value = v;
            if (const char* ez = k->Attribute("easing")) {
                // Built once on first use and shared by all keys. A new easing needs an entry here
                // and its name in the message below.
                static const std::map<std::string, LayoutEasing> easings = {
                    {"instant", LayoutEasing::Instant}, {"linear", LayoutEasing::Linear}, {"in", LayoutEasing::In},
                    {"out", LayoutEasing::Out}, {"in-out", LayoutEasing::InOut}};
                auto it = easings.find(ez);
                if (it == easings.end()) {
                    return fail(k, std::string("property \"easing\" must be one of instant, linear, in, out, in-out, not \"") +
                                       ez + "\"");
                }
                key.easing = it->second;
            }
            if (const char* r = k->Attribute("easing-rate")) {
                // Zero is refused along with negative numbers; without the attribute the rate
                // stays at its default of 2.
                if (!LayoutValues::parseFloat(r, key.rate) || key.rate <= 0) {
                    return fail(k, "property \"easing-rate\" must be a positive number");
                }
            }
            tr.keys.push_back(key);
        }
        if (tr.keys.empty()) return fail(e, "a <track> needs at least one <key>");
        return true;
    }

    // Checks everything that needs the whole document: names across timelines, references to nodes
    // and the value types of keys. It relies on names_ and doc.root being complete and reports by
    // stored line number, as it works on descriptions, not XML elements.
    bool checkTimelines(const LayoutDocument& doc) {
        std::set<std::string> seen;
        const LayoutTimelineDesc* autoplay = nullptr;
        for (const auto& t : doc.timelines) {
            if (!seen.insert(t.name).second) return failAt(t.line, "the timeline \"" + t.name + "\" is defined twice");
            if (t.autoplay) {
                if (autoplay) {
                    return failAt(t.line, "only one timeline may play on load; \"" + autoplay->name + "\" already does");
                }
                autoplay = &t;
            }
            if (!t.next.empty()) {
                bool found = false;
                // The search includes the timeline itself, so one that names itself as its
                // follower is accepted, as is a follower defined earlier or later.
                for (const auto& other : doc.timelines) found = found || other.name == t.next;
                if (!found) return failAt(t.line, "the timeline \"" + t.next + "\" that should follow is not defined");
            }
            // Starts empty for each timeline: the same property of a node may be animated again in
            // another timeline, but not twice in one.
            std::set<std::pair<std::string, std::string>> tracks;
            for (const auto& tr : t.tracks) {
                std::string kind = doc.root.kind;
                if (!tr.node.empty()) {
                    auto it = names_.find(tr.node);
                    if (it == names_.end()) return failAt(tr.line, "the track names no node called \"" + tr.node + "\"");
                    kind = it->second;
                }
                // The kind decides here: a "frame" track passes for a sprite and is refused for a
                // label.
                const LayoutAttributeRule* prop = LayoutSchema::animatedProperty(tr.property, kind);
                if (!prop) {
                    return failAt(tr.line, "unknown property \"" + tr.property + "\" for a track of <" + kind + ">");
                }
                if (!tracks.insert({tr.node, tr.property}).second) {
                    return failAt(tr.line, "a second track of \"" + tr.property + "\" for the same node");
                }
                // Keys must not go back in time, but may share a time: 0, 0.5, 0.5 passes, while
                // 0.5, 0.2 fails at the second key. A key exactly at the end of the timeline is
                // allowed, so a duration of 0 leaves room only for keys at 0.
                float last = 0.0f;
                for (const auto& k : tr.keys) {
                    std::string why;
                    if (!LayoutSchema::checkValue(*prop, k.value, why)) {
                        return failAt(k.line, "a key of \"" + tr.property + "\" must be " + why + ", not \"" + k.value + "\"");
                    }
                    if (k.time > t.duration) return failAt(k.line, "the key lies after the end of the timeline");
                    if (k.time < last) return failAt(k.line, "keys must be in time order");
                    last = k.time;
                }
            }
            // Callbacks have to lie within the duration, but unlike keys they may be written in
            // any order.
            for (const auto& cb : t.callbacks) {
                if (cb.time > t.duration) return failAt(cb.line, "the callback lies after the end of the timeline");
            }
        }
        return true;
    }

    std::string source_;
    std::string error_;
    std::map<std::string, std::string> names_;  // node name -> kind
};

}  // namespace

// Returns true with a filled document, or false with a message. The error string is written only
// on failure, so after a success it still holds whatever the caller had in it.
bool LayoutParser::parse(const char* data, size_t size, const std::string& source, LayoutDocument& out,
                         std::string& error) {
    // Clears what an earlier parse left behind. After a failure the document may hold the part
    // read so far and must not be built from.
    out = LayoutDocument();
    out.source = source;
    if (!data || size == 0) {
        error = source + ":0: the layout is empty";
        return false;
    }
    tinyxml2::XMLDocument xml;
    // The descriptions copy every string they take from the XML, so the tree can outlive this
    // local document.
    if (xml.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        error = source + ":" + std::to_string(xml.ErrorLineNum()) + ": not well-formed XML (" + xml.ErrorName() + ")";
        return false;
    }
    if (!xml.RootElement()) {
        error = source + ":0: the layout has no document element";
        return false;
    }
    Reader reader(source);
    if (!reader.document(xml.RootElement(), out)) {
        error = reader.error();
        return false;
    }
    return true;
}

}  // namespace engine
