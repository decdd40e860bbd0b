#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class EditBox;
class Label;
class MenuItem;
class Scene;
class Sprite;
} // namespace engine

// Role creation for an account without a role: the player picks a sex and accepts a random
// name (two halves from "config/role_name.xml") or types one; the server creates the role and
// the loading scene follows.
//
// Layout "res/role_layer_create.ccbi":
//   m_pSpFamale, m_pSpMale, m_pNodeMaleSelect, m_pNodeFamaleSelect (sprites),
//   m_pEditRoleName (edit box), m_pMenuMale, m_pMenuFamale (menu items, "onMaleClicked",
//   "onFamaleClicked"), m_pLabelTitle (label); menu item "onRandomClicked", button
//   "onOkCliecked"; timelines "male" and "famale"
//
//   10003 request  text role name, u8 sex (1 male, 2 female); awaits 10004
//   10004 reply    u8 result: 1 created, 3 name taken, 4 illegal characters, 5 too long,
//                  6 the account has a role, 0 and 2 unknown error
class ZRN_RoleCreateLayerMain : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/role_layer_create.ccbi";
    static constexpr const char* kNamesFile = "config/role_name.xml";
    static constexpr uint8_t kMale = 1;
    static constexpr uint8_t kFemale = 2;
    // Weight limit of a name: 5 Chinese characters or 10 letters and digits.
    static constexpr int kMaxNameWeight = 10;
    // The name box takes at most this many characters.
    static constexpr int kMaxNameChars = 10;

    static ZRN_RoleCreateLayerMain* create();
    // A new scene holding a new window.
    static engine::Scene* scene();

    // 1 when the name weighs at most 10 (U+4E00..U+9FFF weigh 2, ASCII letters and digits 1),
    // 0 when it weighs more, -1 when it holds any other character or is not valid UTF-8.
    static int checkName(const std::string& text);

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void loadNames(const std::string& path);
    void randomName();
    void select(uint8_t sex);
    bool send_role_create(const std::string& name);

    void onMaleClicked(engine::Ref* sender);
    void onFamaleClicked(engine::Ref* sender);
    void onRandomClicked(engine::Ref* sender);
    void onOkCliecked(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getSex() const { return m_nSex; }
    const std::string& getLastRandomName() const { return m_szLastRandom; }
    engine::EditBox* getNameBox() const { return m_pEditRoleName.get(); }

    ~ZRN_RoleCreateLayerMain() override;

protected:
    ZRN_RoleCreateLayerMain();

private:
    void recv_role_create(ZRN_MsgBuffer* body);

    engine::RefPtr<engine::Sprite> m_pSpFamale;
    engine::RefPtr<engine::Sprite> m_pSpMale;
    engine::RefPtr<engine::Sprite> m_pNodeMaleSelect;
    engine::RefPtr<engine::Sprite> m_pNodeFamaleSelect;
    engine::RefPtr<engine::EditBox> m_pEditRoleName;
    engine::RefPtr<engine::MenuItem> m_pMenuMale;
    engine::RefPtr<engine::MenuItem> m_pMenuFamale;
    engine::RefPtr<engine::Label> m_pLabelTitle;

    std::vector<std::string> m_maleFirst;
    std::vector<std::string> m_femaleFirst;
    std::vector<std::string> m_maleSecond;
    std::vector<std::string> m_femaleSecond;
    uint8_t m_nSex = 0;
    std::string m_szLastRandom;
};
