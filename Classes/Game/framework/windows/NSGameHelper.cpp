/*
 * Collects stateless helpers for the game's windows: number and time texts, quality colours,
 * labels, sprite pictures, layout and string splitting. Most check their pointers and do nothing,
 * or return null or false, when one is missing. Pictures come either from the sprite frame cache
 * by name or from a texture file, and the setters leave the sprite as it was when no frame is
 * found. Label colours and role heads come from installed sources, so those must be installed
 * before the calls have any effect.
 */
#include "framework/windows/NSGameHelper.h"

#include "framework/windows/ZRN_LabelColorSource.h"
#include "framework/windows/ZRN_RoleHeadSource.h"

#include "base/Utf.h"
#include "scene/Director.h"
#include "sprites/NineSliceSprite.h" // ui/ControlButton.h holds its backgrounds by RefPtr
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/TableView.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace NSGameHelper
{
namespace
{
// snprintf into a std::string; formats are literals of this file only.
template <class... Args>
std::string format(const char* fmt, Args... args)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, fmt, args...);
    // snprintf returns the length the full text would have had, so it is capped at 63 to keep from
    // reading past the buffer when the text was cut.
    return n > 0 ? std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1))
                 : std::string();
}

// atoi of [begin, end) that saturates instead of overflowing.
int toInt(const char* begin, const char* end)
{
    // strtol needs a terminated string, so the part is copied out first. An empty part reads 0.
    const std::string part(begin, end);
    const long v = std::strtol(part.c_str(), nullptr, 10);
    // Where long is wider than int, strtol does not limit the value to the int range, so both ends
    // are checked here.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

engine::Label* createNumberAtlas(const char* image, float cellWidth, float cellHeight)
{
    // The image's first cell must show the digit 0, with the following characters in code order,
    // each in a cell of the given size.
    engine::Label* label = engine::Label::createWithCharMap(image, cellWidth, cellHeight, U'0');
    if (!label)
        return nullptr;
    label->setString("0");
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return label;
}

// Rows are in quality order, starting with quality 1; queryColor subtracts one to index them.
const engine::Color4B kDarkerQuality[6] = {
    {140, 140, 140, 255}, {24, 173, 34, 255}, {35, 136, 238, 255},
    {152, 47, 219, 255},  {212, 133, 9, 255}, {211, 30, 30, 255},
};
const engine::Color4B kLighterQuality[6] = {
    {238, 238, 238, 255}, {149, 255, 56, 255}, {72, 227, 255, 255},
    {224, 133, 255, 255}, {255, 177, 54, 255}, {255, 59, 59, 255},
};
} // namespace

// ---------------------------------------------------------------- numbers

std::string FormatNumber(uint64_t n, bool usePrefix, const char* prefix)
{
    std::string text = (usePrefix && prefix) ? prefix : "";
    // 99999 is still written in full. From 100000 on the number is counted in ten thousands and
    // the rest is dropped, so 123456 becomes "12万".
    if (n > 99999)
        text += std::to_string(n / 10000) + "万";
    else
        text += std::to_string(n);
    return text;
}

bool FormatNumber(char* buffer, std::size_t size, uint64_t n, bool usePrefix, const char* prefix)
{
    if (!buffer || size == 0)
        return false;
    // One byte is kept for the terminator. The cut goes through the UTF-8 helper because 万 takes
    // three bytes and a plain byte cut could split it.
    const std::string text = engine::Utf::truncateUtf8(FormatNumber(n, usePrefix, prefix), size - 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

void LabelFormatNumber(engine::Label* label, uint64_t n, bool usePrefix, const char* prefix)
{
    if (label)
        label->setString(FormatNumber(n, usePrefix, prefix));
}

engine::Node* createDamageNumber(int64_t value, bool critical)
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("number.plist");
    // to_string writes the minus itself but never a plus. Zero gets no sign and uses the same
    // pictures as negative values.
    const std::string digits = value > 0 ? "+" + std::to_string(value) : std::to_string(value);
    const char* base = value > 0 ? (critical ? "zp.png" : "pm.png") : (critical ? "cm.png" : "mm.png");

    engine::Node* node = engine::Node::create();
    float x = 0.f;
    for (char c : digits)
    {
        std::string name = base;
        // The second letter of the base name is replaced by the character to show: a critical 25
        // gives "+25" and the frames "zp.png", "z2.png" and "z5.png", while a normal -7 gives
        // "mm.png" and "m7.png".
        name[1] = c == '-' ? 'm' : c == '+' ? 'p' : c;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        // A character without a frame is skipped and takes up no width.
        if (!sprite)
            continue;
        sprite->setPosition(x, 0.f);
        node->addChild(sprite);
        // Advancing by only 0.7 of the width makes neighbouring pictures overlap.
        x += 0.7f * sprite->getContentSize().width;
    }
    // Moves the node left by half the total advance, so the number is roughly centred: three
    // pictures 20 wide advance 42 and shift it by 21.
    node->setPositionX(node->getPositionX() - x / 2.f);
    return node;
}

bool resolvIntValueFromString(const char* text, int values[], uint16_t& count, uint16_t max)
{
    // The count is reset first, so it is 0 even when a null text returns false. The caller's array
    // must have room for max values.
    count = 0;
    if (!text)
        return false;
    const char* part = text;
    const char* p = text;
    for (; *p; ++p)
    {
        if (*p != ',')
            continue;
        // Parts beyond max are dropped and the result is still true: "1,2,3" with a max of 2 gives
        // 1 and 2. An empty part between commas reads 0, and an empty text gives the single value
        // 0.
        if (count >= max)
            return true;
        values[count++] = toInt(part, p);
        part = p + 1;
    }
    // The last part: after a trailing comma it is empty and reads 0.
    if (count < max)
        values[count++] = toInt(part, p);
    return true;
}

uint8_t getPartnerShapeByRank(uint8_t rank)
{
    // Integer division: ranks 0 to 9 give 0, and 37 gives 3.
    return rank / 10;
}

// ---------------------------------------------------------------- times

std::string formatTimeStringDHM(int s)
{
    // 93784 seconds give "1天02时03分"; the remaining 4 seconds are dropped.
    return format("%d天%02d时%02d分", s / 86400, (s % 86400) / 3600, (s % 3600) / 60);
}

std::string formatTimeStringDHMS(int s)
{
    return format("%d天%02d时%02d分%02d秒", s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringHMS(int s)
{
    // Hours are not wrapped at a day, so 93784 seconds give "26时03分04秒".
    return format("%02d时%02d分%02d秒", s / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringHMS_colon(int s)
{
    return format("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringMS_colon(int s)
{
    // Whole hours are thrown away: 3725 seconds show as "02:05".
    const int rest = s % 3600;
    return format("%02d:%02d", rest / 60, rest % 60);
}

std::string getDataTimeByUnixStamp(uint32_t t)
{
    const std::time_t when = static_cast<std::time_t>(t);
    std::tm local{};
    // Converts to the device's local time zone; localtime_r fills a caller-owned struct instead of
    // the shared one of localtime.
    if (!localtime_r(&when, &local))
        return std::string();
    // tm counts years from 1900 and months from 0. The %2d fields are padded with blanks, not
    // zeros, so five past nine and seven seconds reads " 9: 5: 7".
    return format("%d-%d-%d %2d:%2d:%2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
}

std::string convertDeltaTime2String(int s)
{
    std::string text;
    // Parts that are zero are left out: 3605 gives "1小时5秒", and 0 gives an empty text.
    if (s / 3600 > 0)
        text += format("%d小时", s / 3600);
    if ((s / 60) % 60 > 0)
        text += format("%d分钟", (s / 60) % 60);
    if (s % 60 != 0)
        text += format("%d秒", s % 60);
    return text;
}

std::string convertDeltaTime2Data(int s)
{
    // Only the largest whole unit is shown: 90000 seconds give "1天前". Anything below a minute
    // falls through to "1分钟前".
    if (s / 86400 > 0)
        return format("%d天前", s / 86400);
    if (s / 3600 > 0)
        return format("%d小时前", s / 3600);
    if (s / 60 > 0)
        return format("%d分钟前", s / 60);
    return "1分钟前";
}

// ---------------------------------------------------------------- colours

bool queryColor(bool lighter, uint8_t quality, engine::Color4B& out)
{
    if (quality < 1 || quality > 6)
    {
        // A quality outside 1 to 6 still sets the output, to white, so a caller that ignores the
        // result has a usable colour.
        out = engine::Color4B(255, 255, 255, 255);
        return false;
    }
    out = (lighter ? kLighterQuality : kDarkerQuality)[quality - 1];
    return true;
}

void setLabelColor(engine::Label* label, LabelTextColor kind, uint8_t quality)
{
    const ZRN_LabelColorSource* table = ZRN_LabelColorSource::installed();
    if (!label || !table)
        return;
    // Quality counts from 1 and the table's index from 0: quality 3 reads index 2.
    const uint16_t index = static_cast<uint16_t>(quality - 1);
    switch (kind)
    {
    case LABEL_COLOR_LIGHTBG_ITEM:
        label->setTextColor(table->getCorlorByLightBGItem(index));
        break;
    case LABEL_COLOR_DEEPBG_ITEM:
        label->setTextColor(table->getCorlorByDeepBGItem(index));
        break;
    case LABEL_COLOR_LIGHTBG_TEXT:
        label->setTextColor(table->getCorlorByLightBGText(index));
        break;
    case LABEL_COLOR_DEEPBG_TEXT:
        label->setTextColor(table->getCorlorByDeepBGText(index));
        break;
    }
}

void setLabelOutLineColor(engine::Label* label, LabelOutLineColor row, uint8_t width)
{
    if (!label)
        return;
    // Tested before the table is looked up, so an outline can be removed even when no colour
    // source is installed.
    if (width == 0)
    {
        label->disableEffect();
        return;
    }
    if (const ZRN_LabelColorSource* table = ZRN_LabelColorSource::installed())
        label->enableOutline(table->getCorlorByOutLine(row), width);
}

// ---------------------------------------------------------------- labels and buttons

void setControlButtonTitleAllState(engine::ControlButton* button, const char* title)
{
    if (!button || !title)
        return;
    // Titles are set per state, so each of the four needs the text or the button could show
    // another title when pressed or disabled.
    for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                       engine::ControlState::Disabled, engine::ControlState::Selected})
        button->setTitleForState(title, state);
}


engine::Label* creatVipLevelLabelAtlas()
{
    return createNumberAtlas("fonts/vip_num.png", 18, 23);
}

engine::Label* creatPowerLabelAtlas()
{
    return createNumberAtlas("fonts/power_num.png", 31, 32);
}

engine::Label* createPatnerLimitNum()
{
    return createNumberAtlas("fonts/partner_limit_num.png", 16, 24);
}

engine::Label* creatDamageRankNum()
{
    return createNumberAtlas("fonts/damage_rank_num.png", 47, 63);
}

engine::Label* creatPVPRankNum()
{
    return createNumberAtlas("fonts/pvp_rank_num.png", 22, 30);
}

engine::Label* createMammonRandom()
{
    return createNumberAtlas("fonts/mammon_random.png", 45, 34);
}

engine::Label* createLvNum()
{
    return createNumberAtlas("fonts/v3_num_lv.png", 26, 31);
}

// ---------------------------------------------------------------- sprite frames

engine::SpriteFrame* createSpriteFrameWithFrameCache(const char* name)
{
    return name ? engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
}

bool setSpriteFrameWithFrameCache(engine::Sprite* sprite, const char* name)
{
    engine::SpriteFrame* frame = createSpriteFrameWithFrameCache(name);
    if (!sprite || !frame)
        return false;
    sprite->setSpriteFrame(frame);
    return true;
}

engine::SpriteFrame* createSpriteFrameWithPvrFile(const char* file)
{
    if (!file)
        return nullptr;
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture || texture->isPlaceholder())
        return nullptr;
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Vec2(0.f, 0.f), texture->getContentSize()));
}

engine::SpriteFrame* createSpriteFrame(const char* file)
{
    return createSpriteFrameWithPvrFile(file);
}

bool setSpriteFrameWithPvrFile(engine::Sprite* sprite, const char* file)
{
    if (!sprite || !file)
        return false;
    engine::SpriteFrame* frame = createSpriteFrameWithPvrFile(file);
    if (!frame)
        return false;
    sprite->setSpriteFrame(frame);
    return true;
}

bool setSpriteFrame(engine::Sprite* sprite, const char* file)
{
    return setSpriteFrameWithPvrFile(sprite, file);
}

bool setRoleIcon(engine::Sprite* sprite, bool male, uint32_t head, uint8_t)
{
    const ZRN_RoleHeadSource* source = ZRN_RoleHeadSource::installed();
    if (!sprite || !source)
        return false;
    std::string picture;
    // Head 0 means the default picture for the sex. For any other head without a known face the
    // sprite is left unchanged and false is returned.
    if (head == 0)
        picture = source->getDefaultHead(male);
    else if (!source->getPartnerFace(head, picture))
        return false;
    setSpriteFrameWithPvrFile(sprite, picture.c_str());
    // True means that a picture name was found; whether its file could be loaded is not reported.
    return true;
}

void setMoneyIcon(engine::Sprite* sprite, uint8_t kind)
{
    // Two digits with a leading zero: kind 3 asks for "icon_money_03.png".
    setSpriteFrameWithFrameCache(sprite, format("icon_money_%02d.png", kind).c_str());
}

void setMaskSprite(engine::Sprite*, engine::Sprite*) {}

// ---------------------------------------------------------------- layout

bool adjustScrollNode(engine::Node* node, float factor)
{
    if (!node)
        return false;
    // The height changes by a share of the difference from 960: a window 1136 high with factor 0.5
    // adds 88, and a lower window shrinks the node. The change is added to the current size, so a
    // second call applies it again.
    const float grow = (engine::Director::getInstance()->getWinSize().height - 960.f) * factor;
    const engine::Size size = node->getContentSize();
    node->setContentSize(engine::Size(size.width, size.height + grow));
    return true;
}

void centerStars(engine::Sprite* const stars[], uint8_t count, uint8_t shown)
{
    if (!stars || shown >= count || count <= 1 || !stars[0])
        return;
    const float width = stars[0]->getContentSize().width * stars[0]->getScaleX();
    // Half the width freed by the hidden stars: with 5 stars 20 wide and 3 shown, each visible one
    // moves right by 20. The move starts from the present position, so calling this twice shifts
    // them twice.
    const float shift = width * (count - shown) / 2.f;
    for (uint8_t i = 0; i < count; ++i)
    {
        if (!stars[i])
            continue;
        if (i < shown)
            stars[i]->setPositionX(stars[i]->getPositionX() + shift);
        else
            stars[i]->setVisible(false);
    }
}

engine::ProgressTimer* makeProgressBar(engine::Sprite* sprite)
{
    if (!sprite || !sprite->getParent())
        return nullptr;
    // Leaving the parent may drop the last reference to the sprite; this one keeps it alive while
    // the bar is built around it.
    engine::RefPtr<engine::Sprite> keep(sprite);
    engine::Node* parent = sprite->getParent();
    // Position and scale are read before the sprite is moved to the origin, since the bar takes
    // them over in its place.
    const engine::Vec2 position = sprite->getPosition();
    const float scaleX = sprite->getScaleX();
    const float scaleY = sprite->getScaleY();
    sprite->removeFromParent();
    sprite->setPosition(0.f, 0.f);

    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar)
        return nullptr;
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setScaleX(scaleX);
    bar->setScaleY(scaleY);
    bar->setMidpoint(engine::Vec2(0.f, 1.f));
    // Change in x only: the bar's width follows the percentage, starting from the left edge set by
    // the midpoint, while its height stays full.
    bar->setBarChangeRate(engine::Vec2(1.f, 0.f));
    bar->setPosition(position);
    parent->addChild(bar);
    return bar;
}

bool reloadTableViewNoChangePos(engine::TableView* table)
{
    if (!table)
        return false;
    // The offset and old height must be read before reloadData, which may change both.
    const engine::Vec2 offset = table->getContentOffset();
    const float oldHeight = table->getContentSize().height;
    table->reloadData();
    const float newHeight = table->getContentSize().height;
    const float viewHeight = table->getViewSize().height;
    // Nothing is restored when all rows fit in the view, or when the old offset lies more than one
    // unit below the lowest valid one. Past this test newHeight exceeds viewHeight, which keeps
    // the clamp's lower bound below its upper one.
    if (newHeight <= viewHeight || viewHeight - newHeight - 1.f > offset.y)
        return true;
    // A shrunk content would move the rows out of view: the offset stays in range.
    const float y = offset.y > 0.f ? 0.f : std::clamp(offset.y + oldHeight - newHeight, viewHeight - newHeight, 0.f);
    // Keeps the distance from the top: with a view of 100, content growing from 300 to 400 and an
    // offset of -150, y becomes -250, and the top is 50 away both before and after.
    table->setContentOffset(engine::Vec2(offset.x, y), false);
    return true;
}

// ---------------------------------------------------------------- strings

bool splitEx(const std::string& text, const char* separator, std::vector<std::string>& out)
{
    if (!separator)
        return false;
    const std::size_t step = std::strlen(separator);
    std::size_t from = 0;
    // An empty separator would match at the same place forever, so the text is then taken as one
    // part.
    if (step > 0)
    {
        for (std::size_t at = text.find(separator, from); at != std::string::npos; at = text.find(separator, from))
        {
            out.push_back(text.substr(from, at - from));
            from = at + step;
        }
    }
    // An empty part at the end is dropped, but one in the middle is kept: with ";" the text
    // "a;;b;" gives "a", "" and "b".
    if (from < text.size())
        out.push_back(text.substr(from));
    // Parts are appended without clearing out, so entries already there also make the result true.
    return !out.empty();
}
} // namespace NSGameHelper
