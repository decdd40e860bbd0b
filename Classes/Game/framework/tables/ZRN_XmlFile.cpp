/*
 * Reads a configuration file, parses it with tinyxml2, and then either walks the parser's elements
 * directly or converts them into ZRN_XmlNode trees. Loading goes through readText and then
 * parseText, and both create and readNodesFromFile start from that pair. Elements handed to a
 * callback belong to the parsed document, which must stay alive while they are used; converted
 * nodes own their data and outlive it.
 */
#include "framework/tables/ZRN_XmlFile.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>

#include "base/Log.h"
#include "framework/tables/ZRN_CbCodec.h"
#include "platform/FileUtils.h"

namespace
{
// Empty steps are kept: "a||b" gives "a", "" and "b", and an empty path gives one empty step, so
// the result has at least one entry and callers may use front() and back().
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> steps;
    steps.reserve(static_cast<size_t>(std::count(path.begin(), path.end(), '|')) + 1);
    size_t start = 0;
    while (true)
    {
        const size_t bar = path.find('|', start);
        // On the last step bar is npos, and npos - start still exceeds what is left, so substr
        // runs to the end of the path.
        steps.push_back(path.substr(start, bar - start));
        if (bar == std::string::npos)
            return steps;
        start = bar + 1;
    }
}

// The bytes of a file found through the file utilities (a name below the search paths or a
// full path); empty when it cannot be read.
std::string readFile(const std::string& name)
{
    return engine::FileUtils::getInstance()->getStringFromFile(name);
}

// A document that fails to parse is still handed back (the tables then find nothing in it).
std::shared_ptr<tinyxml2::XMLDocument> parseDocument(const char* text, size_t size, const std::string& name)
{
    auto document = std::make_shared<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document->Parse(text, size) != tinyxml2::XML_SUCCESS)
        engine::log(engine::LogLevel::Error,
                    "configuration file " + name + " is not well-formed XML: " + document->ErrorStr());
    return document;
}
} // namespace

ZRN_XmlFile::ZRN_XmlFile()
    : m_pNodes(engine::RefArray::create())
{
}

ZRN_XmlFile::~ZRN_XmlFile() = default;

std::shared_ptr<tinyxml2::XMLDocument> ZRN_XmlFile::readXml(const std::string& name)
{
    std::string text;
    std::string readName;
    if (!readText(name, text, readName))
        return nullptr;
    return parseText(text, readName);
}

bool ZRN_XmlFile::readText(const std::string& name, std::string& text, std::string& readName)
{
    std::string variant;
    parseFileName(name, variant);
    // A name without an extension has no variant: it is a plain file. A name that already
    // ends in ".cb" is its own variant.
    const bool isVariant = name.size() > 3 && name.compare(name.size() - 3, 3, ".cb") == 0;
    if (variant != name || isVariant)
    {
        // For "config/a.xml" this reads "config/a.cb". An absent variant and an empty one look the
        // same here, and both fall through to the plain read.
        const std::string scrambled = readFile(variant);
        if (!scrambled.empty())
        {
            // A non-empty variant settles the choice: the plain file is not tried afterwards, even
            // if decoding gives an empty text.
            text = decrypt_stream_cache(reinterpret_cast<const unsigned char*>(scrambled.data()), scrambled.size());
            readName = variant;
            return true;
        }
    }
    text = readFile(name);
    readName = name;
    return !text.empty();
}

std::shared_ptr<tinyxml2::XMLDocument> ZRN_XmlFile::parseText(const std::string& text, const std::string& name)
{
    return parseDocument(text.data(), text.size(), name);
}

bool ZRN_XmlFile::readNodes4Tinyxml2Data(const tinyxml2::XMLNode* node, const std::string& path,
                                         const ElementCallback& callback)
{
    if (!node)
        return false;
    if (!callback)
    {
        ENGINE_ASSERT_LOG(false, "readNodes4Tinyxml2Data needs a callback");
        return false;
    }
    if (path.empty())
        return true;
    const std::vector<std::string> steps = splitPath(path);
    // Points into steps, which therefore has to stay unchanged for the whole walk.
    const char* last = steps.back().c_str();
    // With "a|b" and the siblings a(b1, b2) and a(b3), the callback gets b1 and b2 on the first
    // round and b3 on the second.
    for (const tinyxml2::XMLElement* first = node->FirstChildElement(steps.front().c_str()); first;
         first = first->NextSiblingElement())
    {
        const tinyxml2::XMLElement* reached = first;
        for (size_t i = 1; reached && i < steps.size(); ++i)
            reached = reached->FirstChildElement(steps[i].c_str());
        for (; reached; reached = reached->NextSiblingElement(last))
        {
            // Stopping early is a normal end of the walk, so the result is still true and does not
            // tell the caller whether the callback stopped it.
            if (!callback(reached))
                return true;
        }
        // With a single step the inner loop has already run along these same siblings; another
        // round would visit the later ones again.
        if (steps.size() == 1)
            break;
    }
    return true;
}

size_t ZRN_XmlFile::countChildElements(const tinyxml2::XMLElement* parent, const char* name)
{
    size_t count = 0;
    for (const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}

ZRN_XmlFile* ZRN_XmlFile::create(const std::string& name)
{
    auto* file = new ZRN_XmlFile();
    if (!file->readXmlData(name))
    {
        file->release();
        return nullptr;
    }
    // The creation reference passes to the autorelease pool, so a caller that keeps the file must
    // retain it.
    file->autorelease();
    return file;
}

bool ZRN_XmlFile::readNodesFromFile(const std::string& name, const std::string& path, engine::RefArray* array)
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = readXml(name);
    // The document dies on return, which is harmless to the appended node because conversion
    // copies names, attributes and text.
    return document && readNodesFromXmlNode(document->RootElement(), path, array);
}

// Each call matches its own node against the first step and hands the rest to the children. A dead
// end does not stop the search: for "r|a|b", when the first a has no b, the next a is tried.
bool ZRN_XmlFile::readNodesFromXmlNode(const tinyxml2::XMLNode* node, const std::string& path, engine::RefArray* array)
{
    if (path.empty())
        return false;
    const size_t bar = path.find('|');
    // This also rejects a null node, so the code below may dereference it.
    if (!isNodeNameCompare(node, path.substr(0, bar)))
        return false;
    if (bar == std::string::npos)
        return ZRN_XmlNode::appendConverted(node, array);
    const std::string rest = path.substr(bar + 1);
    for (const tinyxml2::XMLElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (readNodesFromXmlNode(child, rest, array))
            return true;
    }
    return false;
}

void ZRN_XmlFile::parseFileName(const std::string& name, std::string& out)
{
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // Only a dot after the last slash starts an extension: "a.b.xml" becomes "a.b.cb", while
    // "v1.2/list" stays as it is.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        out = name;
    else
        out.assign(name, 0, dot + 1).append("cb");
}

std::string ZRN_XmlFile::decrypt_stream(std::istream& file)
{
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decrypt_stream_cache(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string ZRN_XmlFile::decrypt_stream_cache(const unsigned char* bytes, size_t size)
{
    return ZRN_CbCodec::decode(bytes, size);
}

bool ZRN_XmlFile::encrypt_stream(std::istream& in, std::ostream& out)
{
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string scrambled;
    // The whole input is read and encoded before anything is written, so a failure here leaves the
    // output untouched.
    if (in.bad() || !ZRN_CbCodec::encode(text, scrambled))
        return false;
    out.write(scrambled.data(), static_cast<std::streamsize>(scrambled.size()));
    return static_cast<bool>(out);
}

bool ZRN_XmlFile::readXmlData(const std::string& name)
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = readXml(name);
    if (!document)
        return false;
    readDocument(*document, name);
    return true;
}

void ZRN_XmlFile::readDocument(const tinyxml2::XMLDocument& document, const std::string& name)
{
    setName(name);
    // Clearing first lets the same file object be filled again without keeping nodes of the
    // previous document.
    m_pNodes->removeAllObjects();
    for (const tinyxml2::XMLElement* element = document.FirstChildElement(); element;
         element = element->NextSiblingElement())
        ZRN_XmlNode::appendConverted(element, m_pNodes.get());
}

void ZRN_XmlFile::print()
{
    // The cast relies on the list holding only ZRN_XmlNode objects, the one type readDocument
    // adds.
    for (engine::Ref* object : *m_pNodes)
        static_cast<ZRN_XmlNode*>(object)->print();
}

bool ZRN_XmlFile::queryNodesByName(const std::string& path, engine::RefArray* array)
{
    return ZRN_XmlNode::appendNodesByPath(m_pNodes.get(), path, array);
}
