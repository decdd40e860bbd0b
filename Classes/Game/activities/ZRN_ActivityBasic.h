#pragma once

#include <memory>
#include <utility>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgDeliver.h"

namespace engine
{
class Node;
}
class ZRN_ActivityNodeEntranceNew;

// Base of every activity of the activity centre. An activity wraps the controller of its
// feature and decides only whether it has a banner now, what the banner's red dot says and
// which pane the centre window shows below the strip. The centre holds activities by shared
// pointer from one activity list to the next; banners refer to them weakly.
//
// A new activity: a subclass with its id, a static create() returning
// `createActivity<Subclass>(...)`, its pane in createActivityWnd, and one row in the table
// of ZRN_ActivityCenter.cpp.
class ZRN_ActivityBasic : public ZRN_MsgDeliver, public std::enable_shared_from_this<ZRN_ActivityBasic>
{
public:
    ~ZRN_ActivityBasic() override;

    // Activities register no messages; their banners and panes do.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual bool init();
    // A plain banner reset with this activity (autoreleased); a subclass answers null while
    // the activity is to have no banner.
    virtual engine::Node* createEntrance();
    // The pane below the strip (autoreleased), or null.
    virtual engine::Node* createActivityWnd() = 0;
    // The banner takes the icon and name of this activity's row of the table, binds to this
    // activity and redraws at once, which evaluates its red dot.
    virtual void reset(ZRN_ActivityNodeEntranceNew* banner);
    // The banner's red dot.
    virtual bool actived();
    virtual bool isOpen();

    int getActivityId() const { return m_nActivityID; }

protected:
    explicit ZRN_ActivityBasic(int id);

    // The body of every subclass's create(): a new T, kept when its init succeeds.
    template <class T, class... Args>
    static std::shared_ptr<T> createActivity(Args&&... args)
    {
        std::shared_ptr<T> activity(new T(std::forward<Args>(args)...));
        if (!activity->init())
            return nullptr;
        return activity;
    }

    // The wrapped controller of that type and class; null when the function manager does not
    // hold it.
    template <class F>
    static F* functionOf(int type)
    {
        if (!ZRN_FunctionManager::isAlive())
            return nullptr;
        return dynamic_cast<F*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(type));
    }

private:
    int m_nActivityID;
};
