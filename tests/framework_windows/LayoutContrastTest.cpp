// Button titles, selected tab labels and the typed text of edit boxes of every shipped layout read
// on what they sit on: a contrast ratio of at least 4.5 between the text colour and the fill.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr double kMinContrast = 4.5;

// The fills of the button and tab pictures (tools/art/partner_art.py draws them).
const std::map<std::string, std::string>& backgroundFills()
{
    static const std::map<std::string, std::string> fills = {
        {"partner_button.png", "#a03a22"},
        {"partner_button_off.png", "#4a4a4a"},
        {"partner_tab.png", "#6a4a2a"},
    };
    return fills;
}

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of "#rrggbb"; negative for anything else.
double luminance(const std::string& colour)
{
    if (colour.size() != 7 || colour[0] != '#')
        return -1;
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    return 0.2126 * channel(static_cast<int>((rgb >> 16) & 0xff)) + 0.7152 * channel(static_cast<int>((rgb >> 8) & 0xff)) +
           0.0722 * channel(static_cast<int>(rgb & 0xff));
}

double contrast(const std::string& a, const std::string& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void eachElement(const tinyxml2::XMLElement* element, const std::function<void(const tinyxml2::XMLElement*)>& visit)
{
    for (; element; element = element->NextSiblingElement())
    {
        visit(element);
        eachElement(element->FirstChildElement(), visit);
    }
}

std::string attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// The colour an edit box is drawn on: the colour layer just before it with its position and size,
// or that layer's innermost colour layer (the well inside a frame); empty when there is none.
std::string editBoxFill(const tinyxml2::XMLElement* box)
{
    for (const tinyxml2::XMLElement* before = box->PreviousSiblingElement(); before;
         before = before->PreviousSiblingElement())
    {
        if (std::string(before->Name()) != "layer-color" || attribute(before, "size") != attribute(box, "size") ||
            attribute(before, "position") != attribute(box, "position"))
            continue;
        const tinyxml2::XMLElement* fill = before;
        while (const tinyxml2::XMLElement* well = fill->FirstChildElement("layer-color"))
            fill = well;
        return attribute(fill, "color");
    }
    return "";
}

// "layout: element name[-state]: colour on fill (ratio)" for each text colour below the threshold.
std::vector<std::string> unreadableTexts(const std::string& path)
{
    std::vector<std::string> faults;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return {path + ": not readable"};
    const auto check = [&](const tinyxml2::XMLElement* element, const std::string& text, const std::string& fill,
                           const std::string& state = "") {
        if (text.empty() || fill.empty())
            return;
        const double ratio = contrast(text, fill);
        if (luminance(text) < 0 || ratio < kMinContrast)
            faults.push_back(path + ": " + attribute(element, "name") + state + ": " + text + " on " + fill + " (" +
                             std::to_string(ratio) + ")");
    };
    eachElement(document.RootElement(), [&](const tinyxml2::XMLElement* element) {
        const std::map<std::string, std::string>& fills = backgroundFills();
        const std::string name = element->Name();
        if (name == "control-button")
        {
            // A state without a picture or a title colour of its own shows the normal one.
            for (const std::string state : {"", "-highlighted", "-disabled", "-selected"})
            {
                std::string background = attribute(element, ("background" + state).c_str());
                if (background.empty())
                    background = attribute(element, "background");
                const auto fill = fills.find(background);
                if (fill == fills.end())
                    continue;
                std::string title = attribute(element, ("title-color" + state).c_str());
                if (title.empty())
                    title = attribute(element, "title-color");
                check(element, title, fill->second, state);
            }
        }
        else if (name == "edit-box")
        {
            // The engine's own colours where the layout names none: white text, a grey placeholder.
            const std::string fill = editBoxFill(element);
            if (fill.empty())
            {
                faults.push_back(path + ": " + attribute(element, "name") + ": no colour layer under the edit box");
                return;
            }
            const std::string text = attribute(element, "font-color");
            check(element, text.empty() ? "#ffffff" : text, fill);
            const std::string placeholder = attribute(element, "placeholder-color");
            if (!attribute(element, "placeholder").empty())
                check(element, placeholder.empty() ? "#a6a6a6" : placeholder, fill, "-placeholder");
        }
        else if (name == "menu-item-label")
        {
            // A tab: the label over its own frame, its selected (disabled) colour included.
            for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
            {
                const auto fill = fills.find(attribute(child, "frame"));
                if (fill == fills.end())
                    continue;
                check(element, attribute(element, "text-color"), fill->second);
                check(element, attribute(element, "disabled-color"), fill->second);
            }
        }
    });
    return faults;
}
}  // namespace

TEST(LayoutContrast, TheRatioFollowsTheLuminanceOfBothColours)
{
    EXPECT_NEAR(contrast("#ffffff", "#000000"), 21.0, 1e-9);
    EXPECT_NEAR(contrast("#777777", "#777777"), 1.0, 1e-9);
    // The green title once shown on the red button, and the light gold highlight: both too faint.
    EXPECT_LT(contrast("#66ff66", "#b8442a"), kMinContrast);
    EXPECT_LT(contrast("#ffe4a0", "#b8442a"), kMinContrast);
    EXPECT_GE(contrast("#ffe4a0", "#a03a22"), kMinContrast);
}

TEST(LayoutContrast, EveryButtonTitleTabLabelAndTypedTextReadsOnItsFill)
{
    size_t layouts = 0;
    std::vector<std::string> faults;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZRN_RESOURCES_DIR) + "/res"))
    {
        if (entry.path().extension() != ".ccbi")
            continue;
        ++layouts;
        for (const std::string& fault : unreadableTexts(entry.path().string()))
            faults.push_back(fault);
    }
    EXPECT_GT(layouts, 100u);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The colour table's text colours read on the panels they are meant for: those for light
// backgrounds on the light wells (the refine attributes' plate), those for deep backgrounds on the
// dark panels of the pop-ups.
TEST(LayoutContrast, TheColourTablesTextColoursReadOnTheirPanels)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile((std::string(ZRN_RESOURCES_DIR) + "/config/color_config.xml").c_str()),
              tinyxml2::XML_SUCCESS);
    const std::pair<const char*, const char*> lists[] = {{"lightbg_text", "#f2e8d5"}, {"deepbg_text", "#2b2118"}};
    for (const auto& [list, panel] : lists)
    {
        const tinyxml2::XMLElement* colours = document.RootElement()->FirstChildElement(list);
        ASSERT_NE(colours, nullptr) << list;
        int quality = 0;
        for (const tinyxml2::XMLElement* rgba = colours->FirstChildElement("rgba"); rgba;
             rgba = rgba->NextSiblingElement("rgba"))
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgba->UnsignedAttribute("r") & 0xff,
                          rgba->UnsignedAttribute("g") & 0xff, rgba->UnsignedAttribute("b") & 0xff);
            ++quality;
            EXPECT_GE(contrast(hex, panel), kMinContrast) << list << " quality " << quality << ": " << hex << " on " << panel;
        }
        EXPECT_EQ(quality, 6) << list;
    }
}
