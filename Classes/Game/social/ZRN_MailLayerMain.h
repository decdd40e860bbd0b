#pragma once

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class MenuItemImage;
class TableView;
} // namespace engine
class ZRN_FunctionMail;
class ZRN_MailData;

// The mailbox (main window of function 403): the controller's mails from the top, one row
// each; a row opens the mail, whose button claims or deletes it.
//
// Layout "res/mail_layer_list.ccbi":
//   m_pPositionSign (node holding the table), m_pSpBackground (background),
//   m_pMenuAchievement (image menu item); handler "onCloseClicked"
//
// Messages (after the controller has applied them; each first removes the loading overlay):
// 11402 redraws, 11407 shows the claimed rewards, 11409 the deletion.
class ZRN_MailLayerMain : public ZRN_FunctionWindow, public engine::TableViewDataSource
{
public:
    static constexpr const char* kLayout = "res/mail_layer_list.ccbi";
    static constexpr int kRowTag = 99;

    static ZRN_MailLayerMain* create(ZRN_FunctionMail* function);

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Opens the mail's detail window.
    void ViewDetail(ZRN_MailData* mail);
    // Claims a mail with rewards, deletes one without.
    void DrawCall(ZRN_MailData* mail);
    void ReadCall(ZRN_MailData* mail);
    void recv_mail_draw_reward(ZRN_MsgBuffer* body);
    void recv_mail_delete(ZRN_MsgBuffer* body);
    void recv_mail_info(ZRN_MsgBuffer* body);
    void reloadTableViewAfterRemoveMail();

    engine::TableView* getTableView() const { return m_pTableView.get(); }
    // The claimed mails whose replies have not come, oldest first.
    const engine::RefVector<ZRN_MailData>& getDrawnMails() const { return m_drawnMails; }

    void onCloseClicked(engine::Ref* sender);

    ~ZRN_MailLayerMain() override;

protected:
    ZRN_MailLayerMain();

private:
    // The bound controller while it is still registered.
    ZRN_FunctionMail* mails();
    void scrollToTop();

    ZRN_FunctionMail* m_pMail = nullptr;
    engine::RefPtr<engine::Node> m_pPositionSign;
    engine::RefPtr<engine::Node> m_pSpBackground;
    engine::RefPtr<engine::MenuItemImage> m_pMenuAchievement;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::Size m_cellSize;
    // Kept so each claim's reply can still list the rewards of its mail, which the controller
    // has removed by then.
    engine::RefVector<ZRN_MailData> m_drawnMails;
};
