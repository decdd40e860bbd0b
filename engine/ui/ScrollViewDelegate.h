#pragma once

namespace engine {

class ScrollView;

// Told when a scroll view's content offset changes.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace engine
