#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include <tinyxml2.h>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "platform/FileUtils.h"

#include <cstring>
#include <vector>
#include "social/ZRN_SaveMsgData.h"

// A local message cache file: "<writable path>MsgCache/<owner role id>/<target id>.cb", plain
// XML (the ".cb" name is not the framework's scrambled form: never read it as a table). Root
// "Msgs" with attributes m_nRoleID, m_nTargetID and name, one child per saved record, oldest
// first. T is the record type; it reads itself with readXmlNode and writes with saveEmail.
//
// Only decimal ids form the path, never a name. A file that does not parse, or that another
// role wrote, is refused with a log line and moved aside to "<file>.bad", so the next save
// cannot overwrite what it held; the list then starts empty. Writes go through a temporary
// file renamed over the old one. Main thread only.
template <class T>
class ZRN_ChatMsgFile : public engine::Ref
{
public:
    static ZRN_ChatMsgFile* create()
    {
        ZRN_ChatMsgFile* file = new (std::nothrow) ZRN_ChatMsgFile();
        if (file)
            file->autorelease();
        return file;
    }

    virtual ~ZRN_ChatMsgFile() = default;

    // Sets the owner and target and reads the file. True also when the file is missing or
    // refused (the list is then empty); false only for an id that cannot name a file.
    virtual bool init(uint32_t roleId, uint32_t targetId)
    {
        m_nRoleID = roleId;
        m_nTargetID = targetId;
        m_vMsgs.clear();
        std::string path;
        if (!filePath(roleId, targetId, path))
            return false;
        readFile(path);
        return true;
    }

    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }

    engine::RefVector<ZRN_SaveMsgData>& getMsgList() { return m_vMsgs; }
    uint32_t getRoleID() const { return m_nRoleID; }
    uint32_t getTargetID() const { return m_nTargetID; }

    // Writes the list to the owner's file, creating the directories; false (the old file as it
    // was) when the path cannot be formed or a directory or the file cannot be written.
    bool saveFile(uint32_t roleId)
    {
        std::string path;
        if (!filePath(roleId, m_nTargetID, path))
            return false;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string directory = path.substr(0, path.rfind('/'));
        if (!files->createDirectory(directory))
        {
            engine::log(engine::LogLevel::Error, "chat cache: cannot create " + directory);
            return false;
        }
        tinyxml2::XMLDocument document;
        document.InsertEndChild(document.NewDeclaration());
        tinyxml2::XMLElement* root = document.NewElement("Msgs");
        root->SetAttribute("m_nRoleID", roleId);
        root->SetAttribute("m_nTargetID", m_nTargetID);
        root->SetAttribute("name", m_strName.c_str());
        document.InsertEndChild(root);
        for (ZRN_SaveMsgData* msg : m_vMsgs.data())
            msg->saveEmail(&document, root);
        tinyxml2::XMLPrinter printer(nullptr, false);
        document.Print(&printer);
        // Private chat: readable by the player's account only, as the saved login is.
        const char* text = printer.CStr();
        if (!files->writePrivateDataToFile(std::vector<unsigned char>(text, text + std::strlen(text)), path))
        {
            engine::log(engine::LogLevel::Error, "chat cache: cannot write " + path);
            return false;
        }
        return true;
    }

    // True when the text is a non-empty run of decimal digits: the only text a cache path is
    // built from.
    static bool isPathComponent(const std::string& text)
    {
        if (text.empty())
            return false;
        for (char c : text)
            if (c < '0' || c > '9')
                return false;
        return true;
    }

    // The file of an owner and target under the writable path; false for owner 0 (no player).
    static bool filePath(uint32_t roleId, uint32_t targetId, std::string& out)
    {
        const std::string owner = std::to_string(roleId);
        const std::string target = std::to_string(targetId);
        if (roleId == 0 || !isPathComponent(owner) || !isPathComponent(target))
            return false;
        std::string root = engine::FileUtils::getInstance()->getWritablePath();
        if (root.empty() || root.back() != '/')
            root += '/';
        out = root + "MsgCache/" + owner + "/" + target + ".cb";
        return true;
    }

private:
    ZRN_ChatMsgFile()
        : m_nRoleID(0)
        , m_nTargetID(0)
    {
    }

    void readFile(const std::string& path)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (!files->isFileExist(path))
            return;
        const std::string text = files->getStringFromFile(path);
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* root = nullptr;
        if (document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
            root = document.FirstChildElement("Msgs");
        if (!root || root->UnsignedAttribute("m_nRoleID") != m_nRoleID)
        {
            refuse(path, root ? "it belongs to another role" : "it does not parse");
            return;
        }
        for (const tinyxml2::XMLElement* element = root->FirstChildElement("Msg"); element;
             element = element->NextSiblingElement("Msg"))
        {
            T* record = T::create();
            ZRN_XmlNode* node = new (std::nothrow) ZRN_XmlNode();
            if (record && node && node->init(element) && record->readXmlNode(node))
                m_vMsgs.pushBack(record);
            if (node)
                node->release();
        }
    }

    static void refuse(const std::string& path, const char* why)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string aside = path + ".bad";
        files->removeFile(aside);
        const bool moved = files->renameFile(path, aside);
        engine::log(engine::LogLevel::Error, "chat cache: " + path + " refused, " + why
                                                 + (moved ? "; kept as " + aside : "; left in place"));
    }

    engine::RefVector<ZRN_SaveMsgData> m_vMsgs;
    uint32_t m_nRoleID;
    uint32_t m_nTargetID;
    // Written to the file; never set.
    std::string m_strName;
};
