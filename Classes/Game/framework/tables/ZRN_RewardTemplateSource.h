#ifndef ZRN_FRAMEWORK_ZRN_REWARDTEMPLATESOURCE_H
#define ZRN_FRAMEWORK_ZRN_REWARDTEMPLATESOURCE_H

#include <cstdint>
#include <string>

// What a reward needs of the templates of its kind: the template's name and whether it is a
// piece of equipment or a partner. The item templates install the source of item rewards,
// the partner templates that of partner rewards; with none installed for a kind its rewards
// have no name and are neither. Main thread only.
class ZRN_RewardTemplateSource
{
public:
    virtual ~ZRN_RewardTemplateSource() = default;

    // False, leaving the name unchanged, when no template has the id.
    virtual bool queryRewardName(uint16_t id, std::string& name) const = 0;
    // Whether a template has the id and is equipment (items) or exists at all (partners).
    virtual bool isEquipOrPartner(uint16_t id) const = 0;

    // Kinds are those of ZRN_RewardData (1 item, 2 partner); other kinds are not kept.
    static void install(uint8_t kind, const ZRN_RewardTemplateSource* source);
    // Clears the kind's source only when it is `source`.
    static void uninstall(uint8_t kind, const ZRN_RewardTemplateSource* source);
    static const ZRN_RewardTemplateSource* installed(uint8_t kind);
};

#endif
