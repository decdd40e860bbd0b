#ifndef ZRN_FRAMEWORK_ZRN_ICONBINDING_H
#define ZRN_FRAMEWORK_ZRN_ICONBINDING_H

#include <cstdint>
#include <functional>

// What an icon is bound to: an owned record (with its template, level and rank) or a
// template at a level and rank, and the two click callbacks. Records are not owned. Every
// binding ends in onRefresh. `Icon` is the icon class the callbacks receive.
template <class Icon, class Template, class Data>
class ZRN_IconBinding
{
public:
    using TemplateClick = std::function<void(Icon*, Template*, uint16_t level, uint16_t rank)>;
    using DataClick = std::function<void(Icon*, Data*)>;

    virtual ~ZRN_IconBinding() = default;

    virtual void onRefresh() = 0;

    void setIconClicked(const TemplateClick& onTemplate, const DataClick& onData)
    {
        m_templateClick = onTemplate;
        m_dataClick = onData;
    }

    Data* getBoundData() const { return m_pBoundData; }
    Template* getBoundTemplate() const { return m_pBoundTemplate; }
    uint16_t getBoundLevel() const { return m_nLevel; }
    uint16_t getBoundRank() const { return m_nRank; }

protected:
    // A null record clears the data and keeps the template, level and rank.
    void bindData(Data* data, Template* boundTemplate, uint16_t level, uint16_t rank)
    {
        m_pBoundData = data;
        if (data)
        {
            m_pBoundTemplate = boundTemplate;
            m_nLevel = level;
            m_nRank = rank;
        }
        onRefresh();
    }

    void bindTemplate(Template* boundTemplate, uint16_t level, uint16_t rank)
    {
        m_pBoundData = nullptr;
        m_pBoundTemplate = boundTemplate;
        m_nLevel = level;
        m_nRank = rank;
        onRefresh();
    }

    // The template is taken without a refresh (a head picture).
    void takeTemplate(Template* boundTemplate) { m_pBoundTemplate = boundTemplate; }

    // The data callback for bound data, else the template callback for a bound template.
    void invokeClick(Icon* icon) const
    {
        if (m_dataClick && m_pBoundData)
            m_dataClick(icon, m_pBoundData);
        else if (m_templateClick && m_pBoundTemplate)
            m_templateClick(icon, m_pBoundTemplate, m_nLevel, m_nRank);
    }

private:
    Data* m_pBoundData = nullptr;
    Template* m_pBoundTemplate = nullptr;
    uint16_t m_nLevel = 1;
    uint16_t m_nRank = 0;
    TemplateClick m_templateClick;
    DataClick m_dataClick;
};

#endif
