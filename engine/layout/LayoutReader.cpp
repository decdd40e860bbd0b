/*
 * Turns a layout into a node graph in a chain of three steps: file to bytes, bytes to description,
 * description to nodes. Each entry point does its own step and calls the next, so a caller can
 * start at any of them. Failures all end in one place, which leaves the object without a manager
 * and with a message.
 */
#include "layout/LayoutReader.h"

#include "base/Log.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutParser.h"
#include "platform/FileUtils.h"

namespace engine {

Node* LayoutReader::fail(const std::string& error) {
    m_manager = nullptr;
    m_error = error;
    log(LogLevel::Error, "layout: " + error);
    return nullptr;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Ref* owner, const Size& parentSize) {
    auto bytes = std::make_shared<std::vector<unsigned char>>(FileUtils::getInstance()->getDataFromFile(file));
    if (bytes->empty()) return fail(file + ":0: the layout file is missing or empty");
    return readNodeGraphFromData(bytes, owner, parentSize, file);
}

Node* LayoutReader::readNodeGraphFromData(const std::shared_ptr<const std::vector<unsigned char>>& data, Ref* owner,
                                          const Size& parentSize, const std::string& sourceName) {
    LayoutDocument doc;
    std::string error;
    // Null data becomes a null pointer with size 0, which the parser reports as an empty layout.
    const char* bytes = data ? reinterpret_cast<const char*>(data->data()) : nullptr;
    if (!LayoutParser::parse(bytes, data ? data->size() : 0, sourceName, doc, error)) return fail(error);
    return readNodeGraphFromDocument(doc, owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromDocument(const LayoutDocument& doc, Ref* owner, const Size& parentSize) {
    LayoutBuilder builder(doc, owner, parentSize);
    Node* root = builder.build();
    if (!root) return fail(builder.error());
    // State from the previous read is replaced only once the build has succeeded.
    m_error.clear();
    m_manager = builder.animationManager();
    return root;
}

}  // namespace engine
