#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindowHost.h"
#include "framework/windows/ZRN_Window.h"
#include "scene/Scene.h"

// The scene the player spends the game in: ten window layers in a fixed stacking order, one
// operation per layer to fill it. On every entry it shows one queued pop-up, frees the battle's
// skill-effect sheets and plays music 0; on the first entry it also opens the function it was
// made for, and after showGameNotice the game notice.
//
// Layers and z orders (added in this order, so the message layer lies above the bar):
//   function windows 1, main menu 2, system-message bar 4, role header 5, detail windows 7,
//   message layer 4, chat 3, guide 12, achievement toasts 13, battle 14.
class ZRN_SceneMain : public engine::Scene, public ZRN_FunctionWindowHost
{
public:
    static constexpr int kHomeFunction = 101;
    static constexpr int kNoPendingFunction = -1;

    static constexpr int kZFunction = 1;
    static constexpr int kZMainMenu = 2;
    static constexpr int kZChat = 3;
    static constexpr int kZSystemMsg = 4;
    static constexpr int kZMsg = 4;
    static constexpr int kZRoleHeader = 5;
    static constexpr int kZDetail = 7;
    static constexpr int kZTutorial = 12;
    static constexpr int kZAchievement = 13;
    static constexpr int kZBattle = 14;

    // An autoreleased, initialised scene that enters the function type on its first entry.
    static ZRN_SceneMain* scene(int functionType = kHomeFunction);
    // The main scene made last, while it exists; null otherwise.
    static ZRN_SceneMain* getCurrentInstance() { return m_pCurrentInstance; }

    ~ZRN_SceneMain() override;

    bool init() override;
    // Builds the bottom menu and the broadcast bar.
    virtual void onInitialized();
    void onEnter() override;

    // Empties the function layer and shows the window there; it becomes the current function
    // window. False for a null window.
    bool replaceFunctionWindow(ZRN_Window* window) override;
    // Shows the window above what the function layer holds. False for a null window.
    bool pushFunctionWindow(ZRN_Window* window) override;
    void pushDetailWindow(ZRN_Window* window);
    // Makes a window with `make` and pushes it as a child of the current main scene's current
    // function window, which stays; false, with nothing made, without either, or when `make`
    // gives no window.
    static bool pushOverFunctionWindow(const std::function<ZRN_Window*()>& make);
    void cleanDetailWnd();
    void pushAchievement(ZRN_Window* window);
    void pushTutorial(ZRN_Window* window);
    void popTutorial(int tag);
    void pushMsg(engine::Node* node);
    void pushChatNode(engine::Node* node);
    // Empties the battle layer and shows the battle there.
    void setBattleLayer(ZRN_Window* layer);
    // False when the role header already has that visibility.
    bool setRoleHeaderVisble(bool visible);
    // Every direct child of the scene whose z order is below z gets the visibility.
    void setChildrenVisableBelowZoder(int z, bool visible);
    // The next entry shows the game notice once.
    void showGameNotice();
    void pushNoticeMsg();

    ZRN_Window* getRoleHeader() const { return m_pRoleHeaderLayer.get(); }
    ZRN_Window* getPayNode() const { return m_pRoleHeaderLayer.get(); }
    ZRN_Window* getMsgLayer() const { return m_pMsgLayer.get(); }
    ZRN_Window* getCurrentFunctionWindow() const { return m_pCurrentFunctionWindow.get(); }
    int getPendingFunctionType() const { return m_nPendingFunctionType; }
    // The function type the scene enters on its next entry.
    void setPendingFunctionType(int functionType) { m_nPendingFunctionType = functionType; }

protected:
    explicit ZRN_SceneMain(int functionType);

private:
    void releaseSkillEffectSheets();

    static ZRN_SceneMain* m_pCurrentInstance;

    engine::RefPtr<ZRN_Window> m_pFunctionLayer;
    engine::RefPtr<ZRN_Window> m_pMainMenuLayer;
    engine::RefPtr<ZRN_Window> m_pChatLayer;
    engine::RefPtr<ZRN_Window> m_pSystemMsgLayer;
    engine::RefPtr<ZRN_Window> m_pMsgLayer;
    engine::RefPtr<ZRN_Window> m_pRoleHeaderLayer;
    engine::RefPtr<ZRN_Window> m_pDetailLayer;
    engine::RefPtr<ZRN_Window> m_pTutorialLayer;
    engine::RefPtr<ZRN_Window> m_pAchievementLayer;
    engine::RefPtr<ZRN_Window> m_pBattleLayer;
    engine::RefPtr<ZRN_Window> m_pCurrentFunctionWindow;
    int m_nPendingFunctionType;
    bool m_bShowNotice;
};
