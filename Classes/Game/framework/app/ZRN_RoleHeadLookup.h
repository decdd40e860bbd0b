#ifndef ZRN_FRAMEWORK_ZRN_ROLEHEADLOOKUP_H
#define ZRN_FRAMEWORK_ZRN_ROLEHEADLOOKUP_H

#include "framework/windows/ZRN_RoleHeadSource.h"

// The head source of the game: the partner templates' first face and the story table's
// "boyhead" and "girlhead"; the player's own from the player record. Holds nothing; reads the
// tables at each call.
class ZRN_RoleHeadLookup : public ZRN_RoleHeadSource
{
public:
    bool getPartnerFace(uint32_t head, std::string& picture) const override;
    std::string getDefaultHead(bool male) const override;
    // From the player record.
    bool getSelfHead(bool& male, uint32_t& head, uint8_t& title) const override;

    // The one instance, for installing.
    static const ZRN_RoleHeadLookup* instance();
};

#endif
