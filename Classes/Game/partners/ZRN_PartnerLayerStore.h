#pragma once

#include <memory>

#include "framework/functions/ZRN_FunctionWindow.h"
#include "partners/ZRN_PartnerDataSource.h"

class ZRN_PartnerData;
class ZRN_PartnerLayerMain;

// An older partner list (the partner function opens ZRN_CardLayerStore): every owned partner,
// the best at the top (by the partners' sort keys, ascending, row 0 at the bottom), under the
// resource bar. A tap on a partner's icon opens its detail window; the close button goes home.
// The list follows every change of the partner store. No layout of its own: the list window is
// its body.
class ZRN_PartnerLayerStore : public ZRN_FunctionWindow
{
public:
    // The function type the close button enters.
    static constexpr int kHomeFunction = 101;

    ENGINE_CREATE_FUNC(ZRN_PartnerLayerStore)
    ~ZRN_PartnerLayerStore() override;

    bool init() override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Ascending by sort key.
    static bool sortPartners(ZRN_PartnerData* left, ZRN_PartnerData* right);

    // The culture window on the partner and panel, past the panel's level gate.
    void openCulture(ZRN_PartnerData* partner, int panel);

    ZRN_PartnerLayerMain* getLayerMain() const { return m_pLayerMain.get(); }
    ZRN_PartnerDataSource* getDataSource() const { return m_pDataSource.get(); }

protected:
    ZRN_PartnerLayerStore();

private:
    engine::RefPtr<ZRN_PartnerLayerMain> m_pLayerMain;
    std::unique_ptr<ZRN_PartnerDataSource> m_pDataSource;
};
