#pragma once

#include "scene/Node.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

// A value per class of node, worked out once per class: a dynamic cast of every node in every
// frame costs more than most of the frame's drawing.
template <class V>
class ClassCache {
public:
    template <class Find>
    V of(const Node& node, Find&& find)
    {
        const std::type_info* type = &typeid(node);
        auto it = m_values.find(type);
        if (it == m_values.end())
            it = m_values.emplace(type, find(node)).first;
        return it->second;
    }

private:
    std::unordered_map<const std::type_info*, V> m_values;
};

} // namespace engine
