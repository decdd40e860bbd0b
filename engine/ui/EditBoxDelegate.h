#pragma once

#include <string>

namespace engine {

class EditBox;

// Told when editing of an edit box begins, changes its text, ends, and when return is pressed
// (after the end).
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) { (void)box, (void)text; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

}  // namespace engine
