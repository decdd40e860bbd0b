/*
 * Turns an XML property list into a tree of values by walking tinyxml2's elements recursively.
 * parse checks the XML, steps inside an outer plist element if there is one and hands the first
 * value to the reader. A bad element stops the walk at once, and its message with the line number
 * passes up unchanged.
 */
#include "sprites/PropertyList.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace engine {

// Fills the private fields of PropertyList as its friend, so that values need no public setters.
class PropertyListReader {
public:
    // Chooses by element name: containers recurse, and the rest keep their text beside any parsed
    // value. After a false return, out may be partly filled.
    static bool read(const tinyxml2::XMLElement* e, PropertyList& out, std::string& error) {
        const char* name = e->Name();
        if (std::strcmp(name, "dict") == 0) return readDict(e, out, error);
        if (std::strcmp(name, "array") == 0) {
            out.type_ = PropertyList::Type::Array;
            for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
                PropertyList item;
                if (!read(c, item, error)) return false;
                out.items_.push_back(std::move(item));
            }
            return true;
        }
        const char* t = e->GetText();
        out.text_ = t ? t : "";
        if (std::strcmp(name, "string") == 0) {
            out.type_ = PropertyList::Type::String;
        } else if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
            const bool integer = name[0] == 'i';
            out.type_ = integer ? PropertyList::Type::Integer : PropertyList::Type::Real;
            char* end = nullptr;
            out.number_ = std::strtod(out.text_.c_str(), &end);
            // An empty text needs its own test, since strtod then stops on the terminator and
            // would pass as 0. "12abc" stops at "a" and is refused, as is a trailing space.
            if (out.text_.empty() || (end && *end != '\0')) {
                return fail(e, std::string("bad number '") + out.text_ + "'", error);
            }
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.type_ = PropertyList::Type::Boolean;
            out.boolean_ = name[0] == 't';
            out.number_ = out.boolean_ ? 1.0 : 0.0;
        } else if (std::strcmp(name, "date") == 0) {
            out.type_ = PropertyList::Type::Date;
        } else if (std::strcmp(name, "data") == 0) {
            out.type_ = PropertyList::Type::Data;
        } else {
            return fail(e, std::string("unknown element <") + name + ">", error);
        }
        return true;
    }

private:
    static bool fail(const tinyxml2::XMLElement* e, const std::string& what, std::string& error) {
        error = "line " + std::to_string(e->GetLineNum()) + ": " + what;
        return false;
    }

    static bool readDict(const tinyxml2::XMLElement* e, PropertyList& out, std::string& error) {
        out.type_ = PropertyList::Type::Dictionary;
        // Children are taken in pairs: k is a key, v its value, and k = v lets the loop's step
        // move on to the next key.
        for (auto* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) return fail(k, "a <dict> entry must start with <key>", error);
            auto* v = k->NextSiblingElement();
            if (!v) return fail(k, "<key> without a value", error);
            PropertyList value;
            if (!read(v, value, error)) return false;
            const char* key = k->GetText();
            out.entries_.emplace_back(key ? key : "", std::move(value));
            k = v;
        }
        return true;
    }
};

// Entries keep file order and aren't checked for duplicates, so the first match wins. The pointer
// is into entries_ and holds only while this list stays unchanged.
const PropertyList* PropertyList::find(const std::string& key) const {
    for (const auto& kv : entries_) {
        if (kv.first == key) return &kv.second;
    }
    return nullptr;
}

bool PropertyList::parse(const char* data, size_t size, PropertyList& out, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (!data || doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        error = data ? ("line " + std::to_string(doc.ErrorLineNum()) + ": " + doc.ErrorStr()) : "no data";
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) {
        error = "empty property list";
        return false;
    }
    // Cleared only once the XML has parsed, so old entries can't mix with new ones; earlier
    // failures leave out as it was.
    out = PropertyList();
    return PropertyListReader::read(root, out, error);
}

}  // namespace engine
