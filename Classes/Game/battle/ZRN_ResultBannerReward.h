/*
 * Declares a one-label banner whose four named factories differ only in the layout path they hand
 * to create. The constructor is private, so other code obtains a banner through these factories
 * and sets its number afterwards.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// A banner of a result window showing one number: experience, reputation, coin or damage.
// Layout: one label m_pLabelValue.
class ZRN_ResultBannerReward : public ZRN_ResWindow
{
public:
    static constexpr const char* kExpLayout = "res/result_node_01.ccbi";
    static constexpr const char* kReputationLayout = "res/result_node_02.ccbi";
    static constexpr const char* kCoinLayout = "res/result_node_03.ccbi";
    static constexpr const char* kDamageLayout = "res/result_node_04.ccbi";

    // Null when the layout cannot be loaded.
    static ZRN_ResultBannerReward* create(const std::string& layout);
    static ZRN_ResultBannerReward* createExp() { return create(kExpLayout); }
    static ZRN_ResultBannerReward* createReputation() { return create(kReputationLayout); }
    static ZRN_ResultBannerReward* craeteCoin() { return create(kCoinLayout); }
    static ZRN_ResultBannerReward* createDamage() { return create(kDamageLayout); }

    void setString(const std::string& text);
    void setValue(uint32_t value);
    // For numbers above 4294967295, which the uint32_t parameter of setValue would cut: 4294967296
    // would arrive there as 0.
    void setValue64(uint64_t value);
    std::string getString() const;

    // Does nothing, so a text set earlier survives a reset.
    void onResetWnd() override {}
    void onFinishedInitialize() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    explicit ZRN_ResultBannerReward(const std::string& layout);

    // Null until doAssignCCBMember binds it; setString and getString both check for that.
    engine::RefPtr<engine::Label> m_pLabelValue;
};
