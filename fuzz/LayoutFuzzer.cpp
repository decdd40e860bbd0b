// The layout reader: parsing and checking a layout file, then building its node graph.
#include "FuzzSupport.h"

#include "layout/LayoutDocument.h"
#include "layout/LayoutParser.h"
#include "layout/LayoutReader.h"
#include "scene/Node.h"

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zrnfuzz::startEngine();
    engine::LayoutDocument document;
    std::string error;
    const bool parsed = engine::LayoutParser::parse(reinterpret_cast<const char*>(data), size, "fuzz", document, error);
    // Holds both ways: a refusal must leave a message, and a success must leave none.
    zrnfuzz::check(parsed == error.empty(), "a refused layout says why");

    // The reader takes shared ownership, while the fuzzer's buffer is only lent for this call,
    // hence the copy.
    auto bytes = std::make_shared<const std::vector<unsigned char>>(data, data + size);
    engine::LayoutReader reader;
    engine::Node* root = reader.readNodeGraphFromData(bytes, nullptr, engine::Size(640.f, 1136.f), "fuzz");
    // Checked one way only: a graph that was built may still come with an error text.
    zrnfuzz::check(root != nullptr || !reader.getLastError().empty(), "a layout that is not built says why");
    zrnfuzz::drainPool();
    return 0;
}
