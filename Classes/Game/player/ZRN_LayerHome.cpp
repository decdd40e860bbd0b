/*
 * Runs the home screen: it ties the layout's nodes to game functions, shows the role's figures and
 * reacts to server messages. onFinishedInitialize prepares the nodes once and ends by asking for a
 * redraw; onResetWnd then refreshes the figures through the onUpdate methods. Coin, gold, tili and
 * jingli are passed on to a child strip, which no longer listens for messages itself. onMsgDeliver
 * handles some numbers directly and leaves the rest to runHook. Nodes the layout does not supply
 * stay null and are tested before they are dereferenced.
 */
#include "player/ZRN_LayerHome.h"

#include <string>

#include "actions/RotateTo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_InputLayerEditbox.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_SocketRequest.h"
#include "layout/AnimationManager.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_FunctionAchievement.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "player/ZRN_FunctionHome.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_LayerChangeName.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerCenter.h"
#include "player/ZRN_RoleLayerSetting.h"
#include "player/ZRN_RoleLayerDetail5.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_NoticeData.h"
#include "social/ZRN_NoticeMain.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ProgressTimer.h"

namespace
{
constexpr int kGiftRewardPush = 12203;
// The constructor registers each of these; a number given its own case in onMsgDeliver has to be
// registered somewhere to arrive at all.
constexpr int kHomeProtocols[] = {10331, 10142, 11402, 20402, kGiftRewardPush, 10171, 19904};
constexpr int kCarnivalType = 319;
constexpr int kChatType = 1901;
constexpr int kRecruitEffectTag = 1000;
constexpr float kDrawerSeconds = 0.4f;

// A type with no registered controller counts as not active.
bool functionActive(int type)
{
    ZRN_Function* function = ZRN_FunctionManager::getInstance()->queryFunctionByType(type);
    return function && function->activated();
}

// A nonzero getReadCount is what counts as waiting mail; a missing controller, or one of another
// class, gives false through the failed cast.
bool mailWaiting()
{
    auto* mail = dynamic_cast<ZRN_FunctionMail*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionMail::kFunctionType));
    return mail && mail->getReadCount() != 0;
}
} // namespace

// The order is a priority: resetTopIcons fills the slots from the front of this list, so the later
// types are left out when the slots run out.
const int ZRN_LayerHome::kTopIconTypes[kTopIconTypeCount] = {402, 305, 302, 307, 309, kCarnivalType, 301, 303};

ZRN_LayerHome* ZRN_LayerHome::create(ZRN_FunctionHome* function)
{
    auto* home = new (std::nothrow) ZRN_LayerHome();
    if (home)
        home->setFunctionInterface(function);
    return initialised(home);
}

ZRN_LayerHome::ZRN_LayerHome() : m_pStrip(nullptr), m_bMoreOpen(false), m_bMoreAnimating(false)
{
    m_szResPath = "res/main_layer_background.ccbi";
    for (int number : kHomeProtocols)
        ZRN_RoleDetailBasic::msgRegister(number);
}

ZRN_LayerHome::~ZRN_LayerHome() = default;

bool ZRN_LayerHome::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The layout's names are matched against these member names, so renaming a member here without
    // changing the layout leaves it null.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpRoleIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpExpBar);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCompose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRecruit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagCompose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagFlower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pFlagRecruit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEfftiveFlower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffectiveZhaomu);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffectiveTopCompose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTask);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFirstRecharge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeActivity);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSign);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMerryOpenService);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCrlb);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRecharge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeBook);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFriend);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAchievement);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpirteIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlag1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pArrayMore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMoreDetail);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuTouch);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuPublish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePolish);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChange);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFormation);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeTeam);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSclb);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffectShop);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffectPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEffectiveCompose);
    return false;
}

engine::MenuHandler ZRN_LayerHome::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    // Handlers are found by name in the same way as the members above; a name not listed here
    // falls through to null.
    ZRN_RESOLVE_MENU(name, ZRN_LayerHome, onMoreClicked);
    ZRN_RESOLVE_MENU(name, ZRN_LayerHome, onCrlbClicked);
    ZRN_RESOLVE_MENU(name, ZRN_LayerHome, onPublishClicked);
    ZRN_RESOLVE_MENU(name, ZRN_LayerHome, onRoleIconClicked);
    ZRN_RESOLVE_MENU(name, ZRN_LayerHome, onSettingClicked);
    return nullptr;
}

void ZRN_LayerHome::onFinishedInitialize()
{
    // The marks start hidden whatever the layout says; the loop over the buildings later hands
    // each to its entrance.
    for (engine::Sprite* flag : {m_pFlagPartner.get(), m_pFlagEquip.get(), m_pFlagCompose.get(), m_pFlagFlower.get(),
                                 m_pFlagRecruit.get(), m_pFlagShop.get()})
        if (flag)
            flag->setVisible(false);

    // This window hears the role pushes and hands the strip's to it.
    if (ZRN_RoleLayerDetail5* strip = ZRN_RoleLayerDetail5::create())
    {
        strip->ZRN_RoleDetailBasic::removeAllProtocol();
        // Kept for the onUpdate methods that forward to the strip. If the strip could not be
        // created it stays null and those calls do nothing.
        m_pStrip = strip;
        pushWindow(strip);
    }

    if (m_pMenuTouch)
        m_pMenuTouch->setTouchesSwallows(true);
    updateMoreFlag();
    NSGameHelper::setLabelOutLineColor(m_pLabelName.get(), 0, 2);
    // The layout's sprite is made into a progress bar here; until then onUpdateExp has no bar to
    // set.
    if (m_pSpExpBar)
        m_pExpBar = NSGameHelper::makeProgressBar(m_pSpExpBar.get());
    // Matches m_bMoreOpen, which starts as false.
    if (m_pNodeMoreDetail)
        m_pNodeMoreDetail->setVisible(false);

    if (m_pMenuPublish && m_pNodePolish)
    {
        m_pMenuPublish->setActivationStyle(0);
        // The button takes its size from m_pNodePolish, not from its own images, so the images
        // have to be centred again in the new area. For a size of 200 × 80 they go to (100, 40).
        const engine::Size& size = m_pNodePolish->getContentSize();
        m_pMenuPublish->setContentSize(size);
        for (engine::Node* image : {m_pMenuPublish->getNormalImage(), m_pMenuPublish->getSelectedImage(),
                                    m_pMenuPublish->getDisabledImage()})
            if (image)
            {
                image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                image->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            }
    }

    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // One row per building: the node that holds it, its function type, the mark for activity and,
    // where there is one, an effect node.
    const struct
    {
        engine::Node* holder;
        int type;
        engine::Node* mark;
        engine::Node* effect;
    } buildings[] = {
        {m_pNodePartner.get(), 401, m_pFlagPartner.get(), nullptr},
        {m_pNodeEquip.get(), 106, m_pFlagEquip.get(), nullptr},
        {m_pNodeCompose.get(), 201, m_pFlagCompose.get(), nullptr},
        {m_pNodeFlower.get(), 501, m_pFlagFlower.get(), m_pNodeEfftiveFlower.get()},
        {m_pNodeRecruit.get(), 203, m_pFlagRecruit.get(), m_pNodeEffectiveZhaomu.get()},
        {m_pNodeShop.get(), 202, m_pFlagShop.get(), nullptr},
    };
    for (const auto& building : buildings)
    {
        ZRN_FunctionBuildingEntrance* entrance = functions->bindBuidingFuntion2Node(building.holder, building.type);
        // When nothing was bound the building is passed over, and its mark remains hidden from the
        // loop at the start.
        if (!entrance)
            continue;
        entrance->setActivitNode(building.mark);
        if (building.effect)
            entrance->setEffectiveNode(building.effect);
        // Only for type 201: the negative order draws this effect behind siblings of order 0.
        if (building.type == 201 && m_pNodeEffectiveTopCompose)
            m_pNodeEffectiveTopCompose->setLocalZOrder(-2);
    }

    // A method of its own because several messages in onMsgDeliver run it again.
    resetTopIcons();

    // These entrances need no mark or effect set here. The chat type is bound to the window itself
    // rather than to a holder node.
    const struct
    {
        engine::Node* holder;
        int type;
    } sides[] = {{m_pNodeRecharge.get(), 304}, {m_pNodeMail.get(), 403}, {m_pNodeBook.get(), 404},
                 {m_pNodeFriend.get(), 105},   {m_pNodeAchievement.get(), 2206}, {this, kChatType}};
    for (const auto& side : sides)
        functions->bindFunction2Node(side.holder, side.type);

    // The tagged child is optional; order 1 draws it above siblings left at 0.
    if (m_pNodeRecruit)
        if (engine::Node* effect = m_pNodeRecruit->getChildByTag(kRecruitEffectTag))
            effect->setLocalZOrder(1);

    checkActive();
    // Comes last, so the redraw finds the strip, the bar and the entrances already in place.
    dirtyWindow();
}

// The order of this array is the order in which the slots are filled. It holds addresses of the
// members, so a node is looked up at each call, and null comes back both for an index out of range
// and for a slot the layout lacks.
engine::Node* ZRN_LayerHome::getTopSlot(int slot) const
{
    const engine::RefPtr<engine::Node>* slots[kTopIconCount] = {&m_pNodeTask, &m_pNodeFirstRecharge,
                                                                &m_pNodeActivity, &m_pNodeSign,
                                                                &m_pNodeMerryOpenService, &m_pNodeCrlb};
    return slot >= 0 && slot < kTopIconCount ? slots[slot]->get() : nullptr;
}

void ZRN_LayerHome::resetTopIcons()
{
    // The slots are emptied first, because this method runs repeatedly and a second entrance would
    // otherwise land on top of the old one.
    for (int slot = 0; slot < kTopIconCount; ++slot)
        if (engine::Node* holder = getTopSlot(slot))
            holder->removeAllChildren();
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    // Moves on only after a successful bind, so a type that cannot be bound leaves no gap. If 402
    // binds and 305 does not, 302 takes slot 1.
    int next = 0;
    for (int type : kTopIconTypes)
    {
        engine::Node* holder = getTopSlot(next);
        // Ends the filling when the slots are used up, and also at the first slot node that is
        // missing.
        if (!holder)
            break;
        if (functions->bindFunction2Node(holder, type))
            ++next;
    }
}

// Differs from updateMoreFlag in the friend part: this asks the friend controller's own actived(),
// while that method adds up two counts. A missing friend controller counts as nothing waiting.
bool ZRN_LayerHome::anyWaiting()
{
    ZRN_FunctionFriend* friends = ZRN_FunctionFriend::getInstance();
    return mailWaiting() || (friends && friends->actived()) || functionActive(ZRN_FunctionAchievement::kFunctionType);
}

void ZRN_LayerHome::updateMoreFlag()
{
    // The drawer's mark: energy to draw or requests waiting (a 16-bit sum), not challenges.
    ZRN_FunctionFriend* friends = ZRN_FunctionFriend::getInstance();
    // Three draws and two requests give 5, so friends count as waiting. The cast keeps the low 16
    // bits, so a sum of 65536 would count as none.
    const bool friendWaiting =
        friends && static_cast<uint16_t>(friends->getDrawableEnergyCount() + friends->getFriendAddList().size()) != 0;
    if (m_pSpirteIcon)
        m_pSpirteIcon->setVisible(mailWaiting() || friendWaiting ||
                                  functionActive(ZRN_FunctionAchievement::kFunctionType));
}

void ZRN_LayerHome::checkActive()
{
    // This mark follows anyWaiting, whereas m_pSpirteIcon follows updateMoreFlag, so the two can
    // differ.
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(anyWaiting());
}

// Refreshes every figure at once, so a redraw does not depend on which of them has changed.
void ZRN_LayerHome::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdateRepu();
    onUpdateTili();
    onUpdateJingli();
    onUpdateLevel();
    onUpdateRoleHead();
    onUpdatePower();
    onUpdateExp();
    onUpdateName();
    onUpdateVipLevel();
}

// This and the gold, tili and jingli updates only forward, since those figures are drawn by the
// strip.
void ZRN_LayerHome::onUpdateCoin()
{
    if (m_pStrip)
        m_pStrip->onUpdateCoin();
}

void ZRN_LayerHome::onUpdateGold()
{
    if (m_pStrip)
        m_pStrip->onUpdateGold();
}

void ZRN_LayerHome::onUpdateTili()
{
    if (m_pStrip)
        m_pStrip->onUpdateTili();
}

void ZRN_LayerHome::onUpdateJingli()
{
    if (m_pStrip)
        m_pStrip->onUpdateJingli();
}

void ZRN_LayerHome::onUpdateLevel()
{
    if (m_pLabelLevel)
        m_pLabelLevel->setString(std::to_string(ZRN_RoleData::getInstance()->getLevel()));
}

void ZRN_LayerHome::onUpdatePower()
{
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    // Without a formation controller the power is shown as 0.
    if (m_pLabelPower)
        m_pLabelPower->setString(std::to_string(formation ? formation->getFightPower() : 0));
}

void ZRN_LayerHome::onUpdateRoleHead()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    NSGameHelper::setRoleIcon(m_pSpRoleIcon.get(), role->getIsMale() != 0, role->getHead(), role->getTitle());
}

void ZRN_LayerHome::onUpdateName()
{
    if (m_pLabelName)
        m_pLabelName->setString(ZRN_RoleData::getInstance()->getRoleName());
}

void ZRN_LayerHome::onUpdateVipLevel()
{
    ZRN_RoleLayerDetailBase::showVipLevel(m_pNodeVip.get(), engine::Vec2(0.7f, 0.f));
}

// A case that returns has dealt with its message completely; only numbers without a case reach
// runHook.
void ZRN_LayerHome::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kCommandReply:
        onCommandReply(body);
        return;
    case ZRN_LayerChangeName::kRenameReply:
    {
        // Heard before the rename window: the record has the old name still.
        uint8_t result = 0;
        // The new name comes from the rename window's shared copy. onUpdateName would read the
        // role record and put the old name back at this point. A failed read or a refusal leaves
        // the label alone.
        if (body->readU8(result) && result == 0 && m_pLabelName)
            m_pLabelName->setString(ZRN_LayerChangeName::ms_unusedName);
        return;
    }
    case kGiftRewardPush:
    {
        engine::RefVector<ZRN_RewardData> items;
        engine::RefVector<ZRN_RewardData> partners;
        // Items and partners are read into separate lists and then joined, partners last, so one
        // window can show them all.
        ZRN_RewardInfo::readMsgBufferMailReward(*body, items, partners);
        for (ZRN_RewardData* partner : partners)
            items.pushBack(partner);
        pushDetailWindow(ZRN_LayerIconRewardMore::createWithRewards(items));
        return;
    }
    // Only the fact that this message arrived matters: the body is not read and the mark is worked
    // out again from the controllers.
    case 11402:
        updateMoreFlag();
        return;
    // Three messages share one reaction, a full rebuild of the top icons, because which types can
    // be bound may have changed.
    case 20402:
    case 10171:
    case 19904:
        resetTopIcons();
        return;
    default:
        runHook(number);
    }
}

void ZRN_LayerHome::onCommandReply(ZRN_MsgBuffer* body)
{
    // Done before the body is read, so the cover that sendCommand put up goes away even if the
    // reply cannot be read.
    ZRN_ResWindow::removeLoading();
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    if (result == 1)
    {
        showMessage("成功");
        return;
    }
    // Any result other than 1 is followed by a text, shown in a box with a button; if none can be
    // read, the string stays as it was, empty.
    std::string text;
    body->readString(text);
    showMessage("提示", text.c_str(), "确定", nullptr);
}

void ZRN_LayerHome::onMoreClicked(engine::Ref*)
{
    engine::AnimationManager* animation = getAnimationManager();
    // Clicks during a move are ignored. Otherwise the animation would be started again while
    // m_bMoreOpen still names the old position.
    if (m_bMoreAnimating || !animation)
        return;
    m_bMoreAnimating = true;
    // Set before the animation starts, so that its end cannot be missed; m_bMoreAnimating is
    // cleared only in that callback.
    animation->setAnimationCompletedCallback([this] { onDrawerMoved(); });
    animation->runAnimationsForSequenceNamed(m_bMoreOpen ? "close" : "open");
    // m_bMoreOpen still tells the position before the move: a closing drawer turns the arrow to
    // -180 degrees, an opening one to -0.1.
    if (m_pArrayMore)
        m_pArrayMore->runAction(engine::RotateTo::create(kDrawerSeconds, m_bMoreOpen ? -180.f : -0.1f));
}

void ZRN_LayerHome::onDrawerMoved()
{
    if (engine::AnimationManager* animation = getAnimationManager())
        animation->setAnimationCompletedCallback(nullptr);
    m_bMoreAnimating = false;
    // Changed only once the move is over, so the flag names the position in which the drawer
    // rests.
    m_bMoreOpen = !m_bMoreOpen;
}

void ZRN_LayerHome::onRoleIconClicked(engine::Ref*)
{
    if (ZRN_RoleLayerCenter* centre = ZRN_RoleLayerCenter::create())
        pushWindow(centre);
}

void ZRN_LayerHome::onSettingClicked(engine::Ref*)
{
    if (ZRN_RoleLayerSetting* settings = ZRN_RoleLayerSetting::create())
        pushWindow(settings);
}

void ZRN_LayerHome::onCrlbClicked(engine::Ref*)
{
    // The gift window is not built yet: say so rather than open an empty window.
    showMessage(ZRN_FunctionManager::kNoWindowText);
}

void ZRN_LayerHome::onPublishClicked(engine::Ref*)
{
    // The notices are pushed onto the main scene, not onto this window; with no current scene the
    // click does nothing.
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    if (!scene)
        return;
    if (ZRN_NoticeMain* notices = ZRN_NoticeData::getInstance()->createMainWindow())
        scene->pushDetailWindow(notices);
}

void ZRN_LayerHome::onEggs(engine::Ref*)
{
    ZRN_InputLayerEditbox* box = ZRN_InputLayerEditbox::create();
    if (!box)
        return;
    box->setEditboxPlaceHolder("请输入彩蛋命令");
    // The input box passes itself along, so that sendCommand can close it after sending.
    box->setConfirmCallBack([this](const char* text, ZRN_InputLayerEditbox* input) { sendCommand(text, input); });
    pushWindow(box);
}

void ZRN_LayerHome::sendCommand(const char* text, ZRN_InputLayerEditbox* box)
{
    // An empty or null text sends nothing, yet the box is still closed below.
    if (text && *text)
    {
        // Put up before the request leaves; onCommandReply takes it down.
        ZRN_ResWindow::showLoading(15, nullptr);
        ZRN_OutgoingRequest request(kCommandRequest, kCommandReply);
        request.buffer().write(std::string(text));
        request.send(false);
    }
    // Pops the box only while it is attached to a parent, so one already removed is not popped
    // again.
    if (box && box->getParent())
        box->popWindow();
}

void ZRN_LayerHome::onUpdateExp()
{
    if (m_pExpBar)
        m_pExpBar->setPercentage(ZRN_RoleData::calcExpPrecent());
}
