#ifndef ZRN_FRAMEWORK_ZRN_ICONPARTNERSOURCE_H
#define ZRN_FRAMEWORK_ZRN_ICONPARTNERSOURCE_H

#include "framework/windows/ZRN_InstalledSource.h"

#include <cstdint>
#include <string>

class ZRN_PartnerTemplate;

// What the partner icons read of the partner templates. The partners subsystem installs one;
// with none installed partner icons bound by template id stay empty. Templates are never
// null where a getter takes one.
class ZRN_IconPartnerSource : public ZRN_InstalledSource<ZRN_IconPartnerSource>
{
public:
    virtual ~ZRN_IconPartnerSource() = default;

    // The template of that type id, or null.
    virtual ZRN_PartnerTemplate* getPartnerTemplate(uint16_t typeId) const = 0;
    virtual uint8_t getStar(const ZRN_PartnerTemplate* partnerTemplate) const = 0;
    // The name at a rank (partners keep one name whatever the rank).
    virtual std::string getPartnerName(const ZRN_PartnerTemplate* partnerTemplate, uint16_t rank) const = 0;
    // The face picture of a look, an image file.
    virtual std::string getPartnerFace(const ZRN_PartnerTemplate* partnerTemplate, uint8_t look) const = 0;
};

#endif
