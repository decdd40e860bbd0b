#pragma once

#include <functional>
#include <string>

#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ResultLayerProxy;

// What the win and the lose window share: the result filler (not owned), the close
// callback, closing by itself after a delay and the title holder's single layout.
class ZRN_ResultLayerBase : public ZRN_ResWindow
{
public:
    using Callback = std::function<void(ZRN_ResWindow*)>;

    void setResultProxy(ZRN_ResultLayerProxy* proxy) { m_pProxy = proxy; }
    ZRN_ResultLayerProxy* getResultProxy() const { return m_pProxy; }
    void setCloseCallBack(const Callback& callback) { m_closeCallback = callback; }

    // The close callback with this window when set, else the window closes itself. Once:
    // a second trigger (a press after a timed close) does nothing.
    void goClose();
    // goClose after that many seconds (an action on the window).
    void delayClickOk(float seconds);
    bool hasLeft() const { return m_bLeft; }

protected:
    ZRN_ResultLayerBase();

    // Empties the holder, then adds the layout's root to it; false (holder left empty) when
    // the layout cannot be loaded or there is no holder.
    bool showTitle(engine::Node* holder, const char* layout);
    // Runs a set callback with this window, keeping the window alive until the frame ends;
    // false without callback.
    bool callBack(const Callback& callback);
    // True the first time only.
    bool beginLeaving();

private:
    ZRN_ResultLayerProxy* m_pProxy = nullptr;
    Callback m_closeCallback;
    bool m_bLeft = false;
};
