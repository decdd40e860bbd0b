#ifndef ZRN_FRAMEWORK_ZRN_ROLEHEADSOURCE_H
#define ZRN_FRAMEWORK_ZRN_ROLEHEADSOURCE_H

#include <cstdint>
#include <string>

// Where a player's head picture comes from: the face of the partner template whose id is the
// head value, or the story table's default head by sex. The composition root installs it;
// with none installed no head is drawn. Main thread only.
class ZRN_RoleHeadSource
{
public:
    virtual ~ZRN_RoleHeadSource() = default;

    // False when no partner template has that id.
    virtual bool getPartnerFace(uint32_t head, std::string& picture) const = 0;
    virtual std::string getDefaultHead(bool male) const = 0;
    // The player's own sex, head and title; false (nothing written) when unknown.
    virtual bool getSelfHead(bool& male, uint32_t& head, uint8_t& title) const
    {
        (void)male;
        (void)head;
        (void)title;
        return false;
    }

    static void install(const ZRN_RoleHeadSource* source);
    // Clears the installed source only when it is `source`.
    static void uninstall(const ZRN_RoleHeadSource* source);
    static const ZRN_RoleHeadSource* installed();
};

#endif
