/*
 * Builds login rows and turns a click into a call on the row's own day field.
 */
#include "activities/ZRN_ActivityNodeLogin.h"

ZRN_ActivityNodeLogin* ZRN_ActivityNodeLogin::create()
{
    return initialised(new ZRN_ActivityNodeLogin());
}

void ZRN_ActivityNodeLogin::onClick(engine::Ref*, engine::ControlEvent)
{
    if (clickCallBack())
        clickCallBack()(&m_nDay);
}
