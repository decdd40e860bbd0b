/*
 * Looks up attributes by name in the description tree with a linear scan. A missing attribute
 * gives null, so an attribute written with an empty value still counts as present, and the
 * fallback covers only absence.
 */
#include "layout/LayoutDocument.h"

namespace engine {
namespace {

const std::string* findIn(const std::vector<LayoutAttribute>& attributes, const std::string& name) {
    for (const auto& a : attributes) {
        if (a.name == name) return &a.value;
    }
    return nullptr;
}

}  // namespace

const std::string* LayoutPrimitiveDesc::find(const std::string& name) const { return findIn(attributes, name); }

const std::string* LayoutNodeDesc::find(const std::string& name) const { return findIn(attributes, name); }

std::string LayoutNodeDesc::get(const std::string& name, const std::string& fallback) const {
    const std::string* v = find(name);
    return v ? *v : fallback;
}

}  // namespace engine
