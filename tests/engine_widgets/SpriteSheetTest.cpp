/*
 * Checks that sprite sheet property lists are read into frames, and that malformed ones are
 * refused with a telling message. Each sample goes through two stages, XML text to property tree
 * and tree to sheet, and the tests look at the final sheet or at the error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "sprites/PropertyList.h"
#include "sprites/SpriteSheet.h"

using engine::PropertyList;
using engine::SpriteSheet;

namespace {

// The second stage runs only if the first succeeds, so error holds the message of whichever stage
// failed.
bool readSheet(const std::string& xml, SpriteSheet& sheet, std::string& error) {
    PropertyList root;
    return PropertyList::parse(xml.data(), xml.size(), root, error) && SpriteSheet::read(root, sheet, error);
}

// Leaves the plist element open; each sample has to append its own body and the closing tag.
const char* kHeader = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)";

}  // namespace

// The sample mixes three layouts in one sheet whose metadata says format 3: separate numbers,
// braced strings, and braced strings under the longer key names. All three are read, so the keys
// of a frame decide its layout, not the format number.
TEST(SpriteSheet, ReadsTheThreeFrameLayoutsAndTheTextureName) {
    const std::string xml = std::string(kHeader) + R"(<dict>
  <key>frames</key><dict>
    <key>old.png</key><dict>
      <key>x</key><integer>1</integer><key>y</key><integer>2</integer>
      <key>width</key><integer>30</integer><key>height</key><integer>40</integer>
      <key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>
      <key>originalWidth</key><integer>32</integer><key>originalHeight</key><integer>42</integer>
    </dict>
    <key>mid.png</key><dict>
      <key>frame</key><string>{{10,20},{30,40}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{34,44}</string>
    </dict>
    <key>new.png</key><dict>
      <key>textureRect</key><string>{{5,6},{7,8}}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSourceSize</key><string>{9,10}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>3</integer>
    <key>textureFileName</key><string>ui.png</string>
  </dict>
</dict></plist>)";
    SpriteSheet sheet;
    std::string error;
    ASSERT_TRUE(readSheet(xml, sheet, error)) << error;
    EXPECT_EQ(sheet.textureFile, "ui.png");
    ASSERT_EQ(sheet.frames.size(), 3u);
    // Frames keep the order of the file: sorting by name would put "mid.png" first.
    const auto& old = sheet.frames[0];
    EXPECT_EQ(old.name, "old.png");
    EXPECT_FLOAT_EQ(old.x, 1);
    EXPECT_FLOAT_EQ(old.height, 40);
    EXPECT_FLOAT_EQ(old.offsetX, 0.5f);
    EXPECT_FLOAT_EQ(old.sourceWidth, 32);
    const auto& mid = sheet.frames[1];
    EXPECT_TRUE(mid.rotated);
    EXPECT_FLOAT_EQ(mid.y, 20);
    // The second number of the braced pair "{1,-2}", with its sign kept.
    EXPECT_FLOAT_EQ(mid.offsetY, -2);
    EXPECT_FLOAT_EQ(mid.sourceHeight, 44);
    const auto& nw = sheet.frames[2];
    EXPECT_FALSE(nw.rotated);
    EXPECT_FLOAT_EQ(nw.width, 7);
    EXPECT_FLOAT_EQ(nw.sourceWidth, 9);
}

TEST(SpriteSheet, RefusesSheetsItCannotRead) {
    const struct {
        const char* body;
        // A piece of text the error must contain, not the whole message. It names the missing key,
        // the frame at fault or the kind of mistake, so wording around it may change freely.
        const char* why;
    } cases[] = {
        {"<dict><key>metadata</key><dict/></dict>", "frames"},
        {"<dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict></dict></dict>",
         "a.png"},
        {"<dict><key>frames</key><dict><key>a.png</key></dict></dict>", "without a value"},
        {"<dict><key>frames</key><dict><key>a.png</key><dict><key>x</key><integer>one</integer></dict></dict></dict>",
         "bad number"},
    };
    for (const auto& c : cases) {
        // A new sheet and error for each case, so nothing left by an earlier failure can satisfy a
        // later check.
        SpriteSheet sheet;
        std::string error;
        EXPECT_FALSE(readSheet(std::string(kHeader) + c.body + "</plist>", sheet, error)) << c.body;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    PropertyList root;
    std::string error;
    // The length is passed explicitly, 13 being all the characters of the text; the input ends
    // with both elements still open and is refused.
    EXPECT_FALSE(PropertyList::parse("<plist><dict>", 13, root, error));
}
