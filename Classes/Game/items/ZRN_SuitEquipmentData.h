#pragma once

#include <memory>
#include <vector>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_SuitTemplate;

// The suit table, from the "suits|set" rows of "config/suit.xml", in file order. Main thread
// only; read-only after loading.
class ZRN_SuitEquipmentData : public ZRN_NativeData, public ZRN_Singleton<ZRN_SuitEquipmentData>
{
public:
    static constexpr const char* kFile = "config/suit.xml";

    // Calls init.
    bool load() override;
    void destroy() override;
    // False when the file cannot be read (the old list stays); otherwise, when the file has
    // rows, the list is replaced by the suits that read.
    virtual bool init();

    // The first suit of the id, or null.
    const ZRN_SuitTemplate* getSuitTemplateBy(int id) const;
    size_t size() const { return m_vSuits.size(); }

private:
    std::vector<std::shared_ptr<ZRN_SuitTemplate>> m_vSuits;
};
