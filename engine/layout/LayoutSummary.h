#pragma once

#include <string>
#include <vector>

#include "layout/LayoutDocument.h"

namespace engine {

// What a layout offers its owner: the members it assigns, the handler names it resolves and its
// timelines, in reading order.
class LayoutSummary {
public:
    struct Member {
        std::string name;
        std::string kind;
        int tag = -1;
        std::string target;  // "owner" or "root"
        int line = 0;
    };
    struct Handler {
        std::string name;
        std::string kind;  // "menu", "control" or "callback"
        std::string target;
        int line = 0;
    };
    struct Timeline {
        std::string name;
        float duration = 0.0f;
        bool autoplay = false;
    };

    static LayoutSummary of(const LayoutDocument& doc);

    std::vector<Member> members;
    std::vector<Handler> handlers;
    std::vector<Timeline> timelines;
};

}  // namespace engine
