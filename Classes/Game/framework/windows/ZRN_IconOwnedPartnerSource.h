#ifndef ZRN_FRAMEWORK_ZRN_ICONOWNEDPARTNERSOURCE_H
#define ZRN_FRAMEWORK_ZRN_ICONOWNEDPARTNERSOURCE_H

#include "framework/windows/ZRN_InstalledSource.h"

#include <cstdint>

class ZRN_PartnerData;
class ZRN_PartnerTemplate;
class ZRN_Window;

// What the partner icons read of the owned partners and which detail window a touched
// partner icon opens. The partners subsystem installs one with its partner store; with none
// installed icons bound by unique id stay empty and touches open nothing.
class ZRN_IconOwnedPartnerSource : public ZRN_InstalledSource<ZRN_IconOwnedPartnerSource>
{
public:
    virtual ~ZRN_IconOwnedPartnerSource() = default;

    // The owned partner of that unique id, or null.
    virtual ZRN_PartnerData* getPartnerDataByUid(uint64_t uid) const = 0;
    // The partner's template (null when the table lacks it), unique id, level and rank.
    virtual ZRN_PartnerTemplate* getPartnerTemplate(const ZRN_PartnerData* partner) const = 0;
    virtual uint64_t getUid(const ZRN_PartnerData* partner) const = 0;
    virtual uint16_t getLevel(const ZRN_PartnerData* partner) const = 0;
    virtual uint16_t getRank(const ZRN_PartnerData* partner) const = 0;

    // New detail windows, not yet shown; null when there is none.
    virtual ZRN_Window* createDetailWindow(ZRN_PartnerTemplate* partnerTemplate, uint16_t level,
                                           uint16_t rank) const = 0;
    virtual ZRN_Window* createDetailWindow(ZRN_PartnerData* partner) const = 0;
};

#endif
