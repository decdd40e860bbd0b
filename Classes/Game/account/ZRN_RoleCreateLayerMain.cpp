/*
 * Drives role creation from the loaded layout to the server's answer. Once the layout is ready,
 * the name halves are read and the male sex is selected, which also puts a first random name into
 * an empty box. The OK button checks the name locally and sends it with the current sex; the reply
 * leads to the loading scene, or leaves the window open for another try. The sex and the last
 * random name are the shared state: comparing the latter with the box tells an untouched
 * suggestion from a typed name.
 */
#include "account/ZRN_RoleCreateLayerMain.h"

#include <memory>

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "base/Random.h"
#include "framework/app/ZRN_LayerSceneLoading.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_XmlData.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "sprites/Sprite.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

namespace
{
constexpr int kRoleCreate = 10003;
constexpr int kRoleCreateReply = 10004;
constexpr int kSyncRoleCreated = 2;
constexpr int kLoadingSeconds = 15;
constexpr const char* kTooLong = "名字长度不能超过5个中文或10个英文字符";

// The next code point of valid UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF); false at the end or on a bad sequence.
bool nextCodePoint(const std::string& text, std::size_t& at, char32_t& out)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Expects at to be less than text.size(), which the loop in checkName() ensures.
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80)
    {
        out = lead;
        ++at;
        return true;
    }
    // The high bits of the lead byte give the number of continuation bytes, the low bits the first
    // part of the value. For 0xE5, masking with 0xF0 gives 0xE0, so two bytes follow and out
    // starts as 0x05.
    if ((lead & 0xE0) == 0xC0)
        extra = 1, out = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, out = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, out = lead & 0x07, min = 0x10000;
    else
        return false;
    // at + extra is the index of the sequence's last byte. A three-byte sequence at 0 in a
    // two-byte text gives 2 >= 2 and is refused before a byte past the end is read.
    if (at + static_cast<std::size_t>(extra) >= text.size())
        return false;
    for (int i = 1; i <= extra; ++i)
    {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits. E5 90 8D goes from 0x05 to 0x150 and then to
        // 0x540D, the character 名.
        out = (out << 6) | (next & 0x3F);
    }
    // min catches values written with more bytes than they need: C0 80 decodes to 0, below the
    // 0x80 a two-byte form must reach.
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return false;
    // Only a success moves at; after a failure out may hold a partly built value and must not be
    // used.
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Returns null for 1, which the caller handles before asking, and for codes above 6, which
// therefore show no message.
const char* createResultText(uint8_t result)
{
    switch (result)
    {
    case 0:
    case 2:
        return "未知的错误";
    case 3:
        return "角色名称已经被使用";
    case 4:
        return "名字中包含非法字符";
    case 5:
        return kTooLong;
    case 6:
        return "用户已经创建了角色";
    default:
        return nullptr;
    }
}
}

ZRN_RoleCreateLayerMain::ZRN_RoleCreateLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Must be the same number that onMsgDeliver() tests.
    msgRegister(kRoleCreateReply);
}

ZRN_RoleCreateLayerMain::~ZRN_RoleCreateLayerMain() = default;

ZRN_RoleCreateLayerMain* ZRN_RoleCreateLayerMain::create()
{
    return initialised(new ZRN_RoleCreateLayerMain());
}

engine::Scene* ZRN_RoleCreateLayerMain::scene()
{
    // If the window can't be created, the caller still gets a scene, only an empty one.
    engine::Scene* scene = engine::Scene::create();
    if (ZRN_RoleCreateLayerMain* window = create())
        scene->addChild(window);
    return scene;
}

// Reads the whole text even when the limit is already passed, so a forbidden character near the
// end still gives -1 rather than 0. An empty text weighs 0 and returns 1; onOkCliecked() has to
// refuse it separately.
int ZRN_RoleCreateLayerMain::checkName(const std::string& text)
{
    int weight = 0;
    std::size_t at = 0;
    while (at < text.size())
    {
        char32_t c = 0;
        if (!nextCodePoint(text, at, c))
            return -1;
        // For example, 张三ab12 weighs 2 + 2 + 4 = 8 and passes, while five Chinese characters and
        // one letter weigh 11 and are too long.
        if (c >= 0x4E00 && c <= 0x9FFF)
            weight += 2;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            weight += 1;
        else
            return -1;
    }
    return weight <= kMaxNameWeight ? 1 : 0;
}

bool ZRN_RoleCreateLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The layout refers to these members by name, so renaming one, Famale included, needs the same
    // change in the layout.
    ZRN_ASSIGN_MEMBER(name, node, m_pSpFamale);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpMale);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMaleSelect);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFamaleSelect);
    ZRN_ASSIGN_MEMBER(name, node, m_pEditRoleName);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuMale);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuFamale);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTitle);
    return false;
}

engine::MenuHandler ZRN_RoleCreateLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_RoleCreateLayerMain, onMaleClicked);
    ZRN_RESOLVE_MENU(name, ZRN_RoleCreateLayerMain, onFamaleClicked);
    ZRN_RESOLVE_MENU(name, ZRN_RoleCreateLayerMain, onRandomClicked);
    return nullptr;
}

engine::ControlHandler ZRN_RoleCreateLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleCreateLayerMain, onOkCliecked);
    return nullptr;
}

void ZRN_RoleCreateLayerMain::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 0, 2);
    if (m_pEditRoleName)
    {
        m_pEditRoleName->setFontColor(engine::Color3B(0, 0, 0));
        m_pEditRoleName->setInputMode(engine::EditBox::InputMode::SingleLine);
        // This limit counts characters, not weight: ten Chinese characters fit the box but weigh
        // 20, so checkName() is still needed.
        m_pEditRoleName->setMaxLength(kMaxNameChars);
    }
    // The names must be loaded before select(), which calls randomName() when the box is empty and
    // would find no halves otherwise. As m_nSex starts at 0, select(kMale) isn't stopped by its
    // check for an unchanged sex.
    loadNames(kNamesFile);
    select(kMale);
}

void ZRN_RoleCreateLayerMain::loadNames(const std::string& path)
{
    // The elements below point into this document, so it has to stay alive until the loop ends.
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // The list is the root's first child element, whatever its tag. Without a document, a root or
    // a list, the vectors stay as they are.
    const tinyxml2::XMLElement* list = root ? root->FirstChildElement() : nullptr;
    if (!list)
        return;
    // The type attribute is the index here: 0 male first, 1 female first, 2 male second, 3 female
    // second. The order must match the file. An entry without a type counts as 0.
    std::vector<std::string>* const lists[] = {&m_maleFirst, &m_femaleFirst, &m_maleSecond, &m_femaleSecond};
    for (const tinyxml2::XMLElement* entry = list->FirstChildElement("name"); entry;
         entry = entry->NextSiblingElement("name"))
    {
        const int type = entry->IntAttribute("type", 0);
        std::string name;
        if (type < 0 || type > 3 || !ZRN_XmlData::queryStringAttribute(entry, "name", name))
            continue;
        // Appends without clearing, so loading a second file adds to the names already there.
        lists[type]->push_back(name);
    }
}

void ZRN_RoleCreateLayerMain::randomName()
{
    const std::vector<std::string>* first = nullptr;
    const std::vector<std::string>* second = nullptr;
    if (m_nSex == kMale)
        first = &m_maleFirst, second = &m_maleSecond;
    else if (m_nSex == kFemale)
        first = &m_femaleFirst, second = &m_femaleSecond;
    // second is set whenever first is, so one null test covers both. With no sex chosen or an
    // empty list, the box and the last random name stay unchanged.
    if (!first || first->empty() || second->empty())
        return;
    const auto pick = [](const std::vector<std::string>& halves) -> const std::string& {
        // The upper bound is the last valid index. It would be -1 for an empty list, which is why
        // the check above comes first.
        return halves[static_cast<std::size_t>(engine::random(0, static_cast<int>(halves.size()) - 1))];
    };
    // Kept exactly as it goes into the box, because select() later compares the two.
    m_szLastRandom = pick(*first);
    m_szLastRandom += pick(*second);
    if (m_pEditRoleName)
        m_pEditRoleName->setText(m_szLastRandom.c_str());
}

// Choosing the current sex again does nothing, so its animation isn't restarted. A box the player
// has emptied no longer equals the last random name and stays empty when the sex changes.
void ZRN_RoleCreateLayerMain::select(uint8_t sex)
{
    if (sex == m_nSex)
        return;
    // Set before randomName() runs below, which picks its lists by this field.
    m_nSex = sex;
    if (engine::AnimationManager* animation = getAnimationManager())
        animation->runAnimationsForSequenceNamed(sex == kMale ? "male" : "famale");
    if (m_pNodeMaleSelect)
        m_pNodeMaleSelect->setVisible(sex == kMale);
    if (m_pNodeFamaleSelect)
        m_pNodeFamaleSelect->setVisible(sex == kFemale);
    // The item of the chosen sex is disabled, leaving only the other one to tap.
    if (m_pMenuMale)
        m_pMenuMale->setEnabled(sex != kMale);
    if (m_pMenuFamale)
        m_pMenuFamale->setEnabled(sex != kFemale);
    // A name the player typed stays; an untouched random one follows the sex.
    if (m_pEditRoleName && m_szLastRandom == m_pEditRoleName->getText())
        randomName();
}

void ZRN_RoleCreateLayerMain::onMaleClicked(engine::Ref*)
{
    select(kMale);
}

void ZRN_RoleCreateLayerMain::onFamaleClicked(engine::Ref*)
{
    select(kFemale);
}

void ZRN_RoleCreateLayerMain::onRandomClicked(engine::Ref*)
{
    // Unlike a change of sex, this replaces a typed name too.
    randomName();
}

void ZRN_RoleCreateLayerMain::onOkCliecked(engine::Ref*, engine::ControlEvent)
{
    // A missing box reads as an empty name and ends at the first message.
    const std::string name = m_pEditRoleName ? m_pEditRoleName->getText() : "";
    if (name.empty())
    {
        showMessage("名字不能为空");
        return;
    }
    // Comes before the character check, so a name that fails both gets the message about sensitive
    // words.
    if (ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkDirtyWords(name))
    {
        showMessage("名字包含敏感字符");
        return;
    }
    const int check = checkName(name);
    if (check == 0)
    {
        showMessage(kTooLong);
        return;
    }
    if (check < 0)
    {
        showMessage("名字包含非法字符");
        return;
    }
    // The overlay goes up before the request is sent; recv_role_create() takes it down.
    showLoading(kLoadingSeconds, nullptr);
    send_role_create(name);
}

// 10003: text role name, u8 sex.
bool ZRN_RoleCreateLayerMain::send_role_create(const std::string& name)
{
    ZRN_OutgoingRequest request(kRoleCreate, kRoleCreateReply);
    // The body has no field names, so name and sex must be written in this order.
    request.buffer().write(name);
    request.buffer().writeU8(m_nSex);
    return request.send(false);
}

void ZRN_RoleCreateLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kRoleCreateReply)
        recv_role_create(body);
}

// 10004: u8 result.
void ZRN_RoleCreateLayerMain::recv_role_create(ZRN_MsgBuffer* body)
{
    // Done before the body is read, so the overlay also goes when the reply is incomplete.
    removeLoading();
    ZRN_MsgFieldReader reader(*body);
    const uint8_t result = reader.u8();
    // The result counts only if the read was complete; a short body ends here without a message.
    if (!reader.isComplete())
        return;
    if (result == 1)
    {
        // The platform is told of the new role before this window's scene is replaced.
        if (ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance())
            sdk->syncGameInfo(kSyncRoleCreated);
        engine::Director::getInstance()->replaceScene(ZRN_LayerSceneLoading::scene());
        return;
    }
    // With code 3, for instance, the player reads that the name is taken and can enter another,
    // since the window stays open.
    if (const char* text = createResultText(result))
        showMessage(text);
}
