#ifndef ZRN_FRAMEWORK_NSGAMEHELPER_H
#define ZRN_FRAMEWORK_NSGAMEHELPER_H

#include "base/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class ControlButton;
class Label;
class Node;
class ProgressTimer;
class Sprite;
class SpriteFrame;
class TableView;
} // namespace engine

// Stateless helpers shared by every window: numbers and times in the game's wording, quality
// colours, number and frame helpers, star rows, progress bars, table reloads, damage numbers
// and string splitting. Main thread only.
namespace NSGameHelper
{
// ---------------------------------------------------------------- numbers

// n as text: above 99999 the whole ten-thousands followed by "万" (123456 gives "12万"),
// otherwise n itself; with usePrefix the prefix (null counts as empty) goes in front.
std::string FormatNumber(uint64_t n, bool usePrefix, const char* prefix);
// The same into a buffer of `size` bytes, zero-terminated and cut at a whole UTF-8 character
// when it does not fit. False only for a null buffer or a size of 0.
bool FormatNumber(char* buffer, std::size_t size, uint64_t n, bool usePrefix, const char* prefix);

// FormatNumber's text into the label; nothing for a null label.
void LabelFormatNumber(engine::Label* label, uint64_t n, bool usePrefix, const char* prefix);

// A node of digit sprites from the sheet "number.plist", centred on the node's position: the
// frames of a positive value are "pp.png" (sign) and "p<digit>.png", critical "zp.png" and
// "z<digit>.png"; of zero and negative values "mm.png" (sign) and "m<digit>.png", critical
// "cm.png" and "c<digit>.png". Each digit advances 0.7 times its sprite's width.
engine::Node* createDamageNumber(int64_t value, bool critical);

// Reads comma-separated integers into values[0 .. max). `count` becomes the number of parts
// read; every counted part is written (an empty part, also a final one after a trailing
// comma, reads 0). An empty text gives one value 0. False for a null text.
bool resolvIntValueFromString(const char* text, int values[], uint16_t& count, uint16_t max);

// The partner's look by rank: rank / 10.
uint8_t getPartnerShapeByRank(uint8_t rank);

// ---------------------------------------------------------------- times (s in seconds)

std::string formatTimeStringDHM(int s);       // "1天01时01分"
std::string formatTimeStringDHMS(int s);      // "1天01时01分01秒"
std::string formatTimeStringHMS(int s);       // "25时01分01秒", hours not wrapped at 24
std::string formatTimeStringHMS_colon(int s); // "25:01:01"
std::string formatTimeStringMS_colon(int s);  // s mod 3600 as "02:05"
// The local date and time of t as "2015-3-7 12: 5: 9"; empty when it cannot be converted.
std::string getDataTimeByUnixStamp(uint32_t t);
// "1小时2分钟5秒", leaving out zero parts; empty for 0.
std::string convertDeltaTime2String(int s);
// How long ago: "3天前", "2小时前", "5分钟前", and "1分钟前" below a minute.
std::string convertDeltaTime2Data(int s);

// ---------------------------------------------------------------- colours

// The quality colour for quality 1 to 6, lighter or darker; white and false otherwise.
bool queryColor(bool lighter, uint8_t quality, engine::Color4B& out);

// Label colours from the colour table by background and use.
enum LabelTextColor : uint8_t
{
    LABEL_COLOR_LIGHTBG_ITEM = 0,
    LABEL_COLOR_DEEPBG_ITEM = 1,
    LABEL_COLOR_LIGHTBG_TEXT = 2,
    LABEL_COLOR_DEEPBG_TEXT = 3,
};
// A row of the colour table's outline colours.
using LabelOutLineColor = uint16_t;

// The label's text colour: the colour table's colour of that kind for the quality (1-based).
// A kind above 3 or a null label changes nothing.
void setLabelColor(engine::Label* label, LabelTextColor kind, uint8_t quality);
// With a width, an outline of that width in the outline colour of the row; with 0, the
// label's effects are removed.
void setLabelOutLineColor(engine::Label* label, LabelOutLineColor row, uint8_t width);

// ---------------------------------------------------------------- labels and buttons

// The title of the normal, highlighted, disabled and selected states; nothing for a null
// button or title.
void setControlButtonTitleAllState(engine::ControlButton* button, const char* title);


// Character-map number labels showing "0", anchored at (0, 0), digits from '0' on.
engine::Label* creatVipLevelLabelAtlas(); // "fonts/vip_num.png", 18 x 23
engine::Label* creatPowerLabelAtlas();    // "fonts/power_num.png", 31 x 32
engine::Label* createPatnerLimitNum();    // "fonts/partner_limit_num.png", 16 x 24
engine::Label* creatDamageRankNum();      // "fonts/damage_rank_num.png", 47 x 63
engine::Label* creatPVPRankNum();         // "fonts/pvp_rank_num.png", 22 x 30
engine::Label* createMammonRandom();      // "fonts/mammon_random.png", 45 x 34
engine::Label* createLvNum();             // "fonts/v3_num_lv.png", 26 x 31

// ---------------------------------------------------------------- sprite frames

// The frame of that name in the sprite-frame cache, or null.
engine::SpriteFrame* createSpriteFrameWithFrameCache(const char* name);
// False for a null sprite or a frame that is not cached.
bool setSpriteFrameWithFrameCache(engine::Sprite* sprite, const char* name);
// A frame covering the whole texture of an image file; null when the image cannot be loaded.
engine::SpriteFrame* createSpriteFrameWithPvrFile(const char* file);
engine::SpriteFrame* createSpriteFrame(const char* file);
// False for a null sprite or file, or an image that cannot be loaded.
bool setSpriteFrameWithPvrFile(engine::Sprite* sprite, const char* file);
bool setSpriteFrame(engine::Sprite* sprite, const char* file);
// A player's head: for a head id other than 0 the face of the partner template of that id
// (false when there is none), for 0 the default head of that sex. The title is not drawn.
// Needs an installed ZRN_RoleHeadSource; false without one or for a null sprite.
bool setRoleIcon(engine::Sprite* sprite, bool male, uint32_t head, uint8_t title);
// The cached frame "icon_money_<kind, two digits>.png"; nothing for a null sprite.
void setMoneyIcon(engine::Sprite* sprite, uint8_t kind);
// Draws no mask; kept for its callers.
void setMaskSprite(engine::Sprite* sprite, engine::Sprite* mask);

// ---------------------------------------------------------------- layout

// Grows the node's height by (screen height - 960) x factor; false for a null node.
bool adjustScrollNode(engine::Node* node, float factor);
// With `shown` of `count` stars in a row, moves the shown ones right by half the width of the
// hidden ones and hides those; nothing when shown >= count or count <= 1.
void centerStars(engine::Sprite* const stars[], uint8_t count, uint8_t shown);
// Puts a bar progress timer, filling from left to right, in the sprite's place: same parent,
// position and scales. Null for a null sprite or one without a parent.
engine::ProgressTimer* makeProgressBar(engine::Sprite* sprite);
// Reloads the table and keeps the same rows in view while the content still scrolls: at the
// offset y + old height - new height, kept within the scroll range, or at y 0 when the offset
// was above 0. The reload's own offset stays when the content fits the view or the old offset
// lies below the new range. False for a null table.
bool reloadTableViewNoChangePos(engine::TableView* table);

// ---------------------------------------------------------------- strings

// Appends to `out` (kept as it is) every piece of `text` before each separator, empty pieces
// included, then the rest after the last separator when it is not empty. An empty separator
// occurs nowhere. False for a null separator; otherwise whether `out` holds a piece.
bool splitEx(const std::string& text, const char* separator, std::vector<std::string>& out);
} // namespace NSGameHelper

#endif
