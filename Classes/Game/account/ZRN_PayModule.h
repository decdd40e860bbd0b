#ifndef ZRN_ACCOUNT_ZRN_PAYMODULE_H
#define ZRN_ACCOUNT_ZRN_PAYMODULE_H

#include "base/RefVector.h"

#include <cstdint>
#include <string>

class ZRN_PayTemplate;

// The payment part of the channel SDK object: the recharge tiers of "config/shop/paylist.xml"
// and the orders handed to the shell's payment module. Whether a payment succeeded shows only
// in the server's pushes; the shell's cancel and failure reports end here.
class ZRN_PayModule
{
public:
    ZRN_PayModule();

    virtual void onPayCancel(const std::string& text);
    virtual void onPayFail(const std::string& text);
    // Hand an order to the shell; implemented by the Java bridge.
    virtual void pay(int payId) = 0;
    virtual void payMonthCard25() = 0;
    virtual void payMonthCard50() = 0;
    virtual ~ZRN_PayModule();

    // Reads the tiers anew; true when the table has a root element.
    virtual bool initPay();
    // The order of a tier as JSON text; false (out unchanged) when there is none.
    virtual bool payString(int payId, std::string& out);
    virtual bool payMonthCard25String(std::string& out);
    virtual bool payMonthCard50String(std::string& out);
    virtual const std::string& getFirstPayDesc() const { return m_strFirstPayDesc; }

    // The first tier with that id, or null.
    ZRN_PayTemplate* getPayTemplate(int payId) const;
    // The tiers in display order.
    const engine::RefVector<ZRN_PayTemplate>& getPayTemplates() const { return m_vPayTemplates; }
    uint32_t getMonthCard25PayId() const { return m_nMonthCard25; }
    uint32_t getMonthCard50PayId() const { return m_nMonthCard50; }

protected:
    // An order as indented JSON text: the amount, the player's balance, VIP level, level, name
    // and role id, the pay id, the goods' name and the selected zone ("Unknow" and the text "0"
    // without one).
    static std::string orderJson(uint32_t amount, uint32_t payId, const std::string& goodsName);

private:
    std::string m_strFileName;
    engine::RefVector<ZRN_PayTemplate> m_vPayTemplates;
    uint32_t m_nMonthCard25;
    uint32_t m_nMonthCard50;
    std::string m_strFirstPayDesc;
};

#endif
