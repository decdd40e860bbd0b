#pragma once

#include <cstddef>
#include <string>

#include "layout/LayoutDocument.h"

namespace engine {

// Reads the XML layout format (engine/docs/layout-format.md) into a description tree and checks
// it against the schema. Errors read "<source>:<line>: <what>".
class LayoutParser {
public:
    static bool parse(const char* data, size_t size, const std::string& source, LayoutDocument& out,
                      std::string& error);
};

}  // namespace engine
