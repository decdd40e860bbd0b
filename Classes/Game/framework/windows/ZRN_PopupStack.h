#ifndef ZRN_FRAMEWORK_ZRN_POPUPSTACK_H
#define ZRN_FRAMEWORK_ZRN_POPUPSTACK_H

namespace engine {
class Node;
}

// Pop-ups over pop-ups. Of the pop-ups shown in one tree (layout windows that dim what lies
// below with a veil, see ZRN_ResWindow::isPopup), only the one drawn last shows its content;
// each one under it keeps its touch blocker and the way to that top pop-up and hides the rest,
// so no lower title, text or close button shows through the top one's veil. Windows that are
// not pop-ups stay shown under the veil. Main thread only.
class ZRN_PopupStack {
public:
    // Decides again, for the whole tree `node` belongs to, which pop-ups show their content.
    // Pop-ups run it when they enter or leave the tree.
    static void restack(engine::Node* node);
};

#endif
