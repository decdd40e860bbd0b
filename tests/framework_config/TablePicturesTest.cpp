#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace
{
namespace fs = std::filesystem;

bool isPicturePath(const std::string& value)
{
    // A frame name ("name.png") lives in a loaded sheet; a path with a folder is a file.
    if (value.find('/') == std::string::npos)
        return false;
    const std::string extension = fs::path(value).extension().string();
    return extension == ".png" || extension == ".jpg";
}

struct Scan
{
    std::vector<std::string> missing;  // "config/file.xml: attribute=value"
    size_t checked = 0;
};

void scanElement(const tinyxml2::XMLElement* element, const std::string& table, const fs::path& root, Scan& scan)
{
    for (; element; element = element->NextSiblingElement())
    {
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        {
            if (!isPicturePath(a->Value()))
                continue;
            ++scan.checked;
            if (!fs::is_regular_file(root / a->Value()))
                scan.missing.push_back(table + ": " + a->Name() + "=" + a->Value());
        }
        scanElement(element->FirstChildElement(), table, root, scan);
    }
}

// Every picture path named in the XML tables under root/config, checked against the files
// under root.
Scan scanTables(const fs::path& root)
{
    Scan scan;
    std::vector<fs::path> tables;
    for (const auto& entry : fs::recursive_directory_iterator(root / "config"))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            tables.push_back(entry.path());
    std::sort(tables.begin(), tables.end());
    for (const fs::path& path : tables)
    {
        tinyxml2::XMLDocument document;
        const std::string table = fs::relative(path, root).generic_string();
        if (document.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS)
        {
            scan.missing.push_back(table + ": unreadable");
            continue;
        }
        scanElement(document.RootElement(), table, root, scan);
    }
    return scan;
}

// The frame names every property list under root/ui holds.
std::set<std::string> sheetFrames(const fs::path& root)
{
    std::set<std::string> frames;
    const std::regex key("<key>([^<]+\\.png)</key>");
    for (const auto& entry : fs::directory_iterator(root / "ui"))
    {
        if (entry.path().extension() != ".plist")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), key), end; it != end; ++it)
            frames.insert((*it)[1]);
    }
    return frames;
}

// Every value of the named attribute on any element of a table that is not among the pictures
// ("config/file.xml: attribute=value"); counts the values checked.
void scanNames(const fs::path& root, const std::string& table, const char* attribute,
               const std::set<std::string>& pictures, Scan& scan)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile((root / table).string().c_str()) != tinyxml2::XML_SUCCESS)
    {
        scan.missing.push_back(table + ": unreadable");
        return;
    }
    std::vector<const tinyxml2::XMLElement*> pending{document.RootElement()};
    while (!pending.empty())
    {
        const tinyxml2::XMLElement* element = pending.back();
        pending.pop_back();
        for (; element; element = element->NextSiblingElement())
        {
            if (const char* value = element->Attribute(attribute); value && *value)
            {
                ++scan.checked;
                if (!pictures.count(value))
                    scan.missing.push_back(table + ": " + attribute + "=" + value);
            }
            pending.push_back(element->FirstChildElement());
        }
    }
}
}  // namespace

TEST(TablePictures, ReportsMissingFilesAndLeavesFrameNamesToTheSheets)
{
    const Scan scan = scanTables(ZRN_TESTS_DIR "/framework_config/fixtures/pictures");
    EXPECT_EQ(scan.missing, (std::vector<std::string>{"config/nested/more.xml: bg=map/absent.jpg",
                                                       "config/table.xml: res=ui/gone.png"}));
    EXPECT_EQ(scan.checked, 4u);
}

TEST(TablePictures, EveryPicturePathInTheShippedTablesIsShipped)
{
    const Scan scan = scanTables(ZRN_RESOURCES_DIR);
    EXPECT_TRUE(scan.missing.empty()) << ::testing::PrintToString(scan.missing);
    // The battle backgrounds and the chapter map of config/assets.xml at least.
    EXPECT_GE(scan.checked, 8u);
}

// Bare picture names of the tables the screens reach, by how the code loads them: a frame from
// the sprite-frame cache (the chapter list's pictures, the partner detail's skill badges) must be
// in a shipped sheet, and a picture file found through the "texture/" search path (the partners'
// faces and cards of the lists, detail, formation and handbook) must be a file there; otherwise
// the screen shows nothing in its place.
TEST(TablePictures, BareNamesOfTheShownFamiliesAreInTheSheetsOrTheTextureFolder)
{
    const fs::path root = ZRN_RESOURCES_DIR;
    const std::set<std::string> frames = sheetFrames(root);
    ASSERT_FALSE(frames.empty());
    std::set<std::string> textures;
    for (const auto& entry : fs::directory_iterator(root / "texture"))
        if (entry.is_regular_file())
            textures.insert(entry.path().filename().string());
    const struct
    {
        const char* table;
        const char* attribute;
        const std::set<std::string>& pictures;
    } families[] = {
        {"config/chapter/chapter_group.xml", "icon", frames},
        {"config/skill.xml", "icon1", frames},
        {"config/skill.xml", "icon2", frames},
        {"config/skill.xml", "icon3", frames},
        {"config/card.xml", "petface", textures},
        {"config/card.xml", "petface2", textures},
        {"config/card.xml", "petface3", textures},
        {"config/card.xml", "petcard", textures},
        {"config/card.xml", "petcard2", textures},
        {"config/card.xml", "petcard3", textures},
    };
    Scan scan;
    for (const auto& family : families)
        scanNames(root, family.table, family.attribute, family.pictures, scan);
    EXPECT_TRUE(scan.missing.empty()) << ::testing::PrintToString(scan.missing);
    // Four chapters, three skill kinds and six looks of at least ten partners.
    EXPECT_GE(scan.checked, 67u);
}
