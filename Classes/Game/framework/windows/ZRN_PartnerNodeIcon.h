#ifndef ZRN_FRAMEWORK_ZRN_PARTNERNODEICON_H
#define ZRN_FRAMEWORK_ZRN_PARTNERNODEICON_H

#include "framework/windows/ZRN_IconBinding.h"
#include "framework/windows/ZRN_IconNodeBase.h"

class ZRN_PartnerData;
class ZRN_PartnerTemplate;

namespace engine
{
class SpriteFrame;
}

// A partner's icon: the face picture, frame and background by the partner's star and the
// level as tip. A touch opens the partner's detail window unless other callbacks are set;
// the free callback follows every touch. Templates come through the installed
// ZRN_IconPartnerSource, owned partners and detail windows through ZRN_IconOwnedPartnerSource.
// Layout as ZRN_IconNodeBase.
class ZRN_PartnerNodeIcon : public ZRN_IconNodeBase,
                            public ZRN_IconBinding<ZRN_PartnerNodeIcon, ZRN_PartnerTemplate, ZRN_PartnerData>
{
public:
    static constexpr int kShapeEffectTag = 99;
    using FreeCallback = std::function<void(ZRN_PartnerNodeIcon*)>;

    ENGINE_CREATE_FUNC(ZRN_PartnerNodeIcon)
    ~ZRN_PartnerNodeIcon() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    void showThisName() override;
    void invokeIconClick() override;
    void onRefresh() override;
    // Replaces the look effect (tag 99).
    virtual void attachShapEffect(uint8_t shape);
    virtual void removeShapEffect();

    void setUid(uint64_t uid);
    void setTid(uint16_t typeId, uint16_t level, uint16_t rank);
    void setPartnerData(ZRN_PartnerData* partner);
    void setPartnerTemplate(ZRN_PartnerTemplate* partnerTemplate, uint16_t level, uint16_t rank);

    void setFreeCallBack(const FreeCallback& callback) { m_freeCallback = callback; }
    // Binds the template without a refresh and shows only its face (empty for null).
    void setHeadIcon(ZRN_PartnerTemplate* partnerTemplate);
    // The picture's frame; nothing for null.
    void setIconImage(engine::SpriteFrame* frame);

    // The look effect of a shape: an empty node.
    static engine::Node* createShapEffect(uint8_t shape);
    static void onPartnerTemplateClicked(ZRN_PartnerNodeIcon* icon, ZRN_PartnerTemplate* partnerTemplate,
                                         uint16_t level, uint16_t rank);
    static void onPartnerDataClicked(ZRN_PartnerNodeIcon* icon, ZRN_PartnerData* partner);

protected:
    ZRN_PartnerNodeIcon() = default;

private:
    void showFace(ZRN_PartnerTemplate* partnerTemplate);

    FreeCallback m_freeCallback;
};

#endif
