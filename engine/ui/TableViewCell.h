#pragma once

#include <sys/types.h>

#include "scene/Node.h"

namespace engine {

// A row of a TableView; its index is -1 while it waits for reuse.
class TableViewCell : public Node {
public:
    ENGINE_CREATE_FUNC(TableViewCell)

    ssize_t getIdx() const { return m_idx; }
    void setIdx(ssize_t idx) { m_idx = idx; }
    void reset() { m_idx = -1; }

protected:
    TableViewCell() = default;
    ssize_t m_idx = -1;
};

}  // namespace engine
