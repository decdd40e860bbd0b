#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "framework/tables/ZRN_XmlNode.h"

// Access to the configuration files under "config/". Each file is read from its scrambled
// variant (same name, extension ".cb") when there is one, else as plain XML. Element paths join
// element names with a vertical bar: "a|b|c" is an element a, its children b, their children c.
class ZRN_XmlFile : public ZRN_XmlItem
{
public:
    using ElementCallback = std::function<bool(const tinyxml2::XMLElement*)>;

    ZRN_XmlFile();
    ~ZRN_XmlFile() override;

    // The parsed document, or null when neither the variant nor the plain file can be read. A
    // name ending in ".cb" names the scrambled variant itself.
    static std::shared_ptr<tinyxml2::XMLDocument> readXml(const std::string& name);
    // The two halves of readXml: the text of the variant or else the plain file (false when
    // neither can be read), and the document parsed from a text (handed back even when it is
    // not well-formed; the name is for the log).
    static bool readText(const std::string& name, std::string& text, std::string& readName);
    static std::shared_ptr<tinyxml2::XMLDocument> parseText(const std::string& text, const std::string& name);

    // Walks the path below a parser node and calls the callback on each element reached, until
    // it returns false. Only the first element of each intermediate step is entered; the last
    // step visits the reached element and its following siblings of that name; with more than
    // one step, every following sibling of the first-level element, whatever its name, takes
    // its turn too. False only for a null node (or a missing callback).
    static bool readNodes4Tinyxml2Data(const tinyxml2::XMLNode* node, const std::string& path,
                                       const ElementCallback& callback);

    // The number of child elements of the parent with that name (every child element for a
    // null name); 0 for a null parent. Lets a reader size its list before filling it.
    static size_t countChildElements(const tinyxml2::XMLElement* parent, const char* name = nullptr);

    // An autoreleased file holding the converted tree of the document; null when there is none.
    static ZRN_XmlFile* create(const std::string& name);

    // Appends the converted node of the first element reached by the path from the root
    // element; true when one was found.
    static bool readNodesFromFile(const std::string& name, const std::string& path, engine::RefArray* array);
    // The walk behind readNodesFromFile: the node must match the path's first step; the children
    // are tried in order and the first one whose walk succeeds ends it.
    static bool readNodesFromXmlNode(const tinyxml2::XMLNode* node, const std::string& path, engine::RefArray* array);

    // For every node reached by the path among the file's top-level nodes, creates a T, fills it
    // with readXmlNode and keeps it (one reference, the caller's) when that returns true.
    // Always true.
    template <class T, class Base>
    static bool readNodesByName(const ZRN_XmlFile* file, const std::string& path, std::vector<Base*>& records)
    {
        return file ? ZRN_XmlNode::readRecords<T, Base>(file->m_pNodes.get(), path, records) : true;
    }

    // Appends one T per element the walk reaches (readNodes4Tinyxml2Data), each filled by its
    // readXml(row), in file order: the tables whose rows are plain records held by shared pointer.
    template <class T>
    static void readRows(const tinyxml2::XMLNode* node, const std::string& path, std::vector<std::shared_ptr<T>>& rows)
    {
        readNodes4Tinyxml2Data(node, path, [&rows](const tinyxml2::XMLElement* element) {
            auto row = std::make_shared<T>();
            row->readXml(element);
            rows.push_back(std::move(row));
            return true;
        });
    }

    // The scrambled variant's name: everything after the last dot of the file name replaced by
    // "cb"; a file name without a dot is used unchanged.
    static void parseFileName(const std::string& name, std::string& out);

    // The text of a scrambled file read to its end, or of a scrambled byte block.
    static std::string decrypt_stream(std::istream& file);
    static std::string decrypt_stream_cache(const unsigned char* bytes, size_t size);
    // Writes the scrambled form of the whole input, end marker included. False when the input
    // cannot be read, holds a 0xFF byte (never found in UTF-8 text) or the output fails.
    static bool encrypt_stream(std::istream& in, std::ostream& out);

    // Reads the document into the tree; false when there is none.
    bool readXmlData(const std::string& name);
    // Converts a parsed document into the tree, named as given.
    void readDocument(const tinyxml2::XMLDocument& document, const std::string& name);
    // The top-level nodes.
    engine::RefArray* getChilden() override { return m_pNodes.get(); }
    void print() override;
    bool queryNodesByName(const std::string& path, engine::RefArray* array) override;

private:
    engine::RefPtr<engine::RefArray> m_pNodes;
};
