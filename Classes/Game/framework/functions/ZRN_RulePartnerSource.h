#pragma once

#include <string>

// The controller that names the partner of the partner rules (ZRN_FunctionConfigure's
// kQixiaLimitedRule and kQixiaPointsRule): the rule table fills that name into the rule's
// text. The function table asks the first registered controller that implements it; with
// none, those rules read empty. Main thread only.
class ZRN_RulePartnerSource
{
public:
    virtual ~ZRN_RulePartnerSource() = default;
    // The partner's name for the rule into `name`; false when the rule's partner is unknown.
    virtual bool getRulePartnerName(int ruleType, std::string& name) const = 0;
};
