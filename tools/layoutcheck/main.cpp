// layoutcheck [--list] [--if-exists] <file or folder>...
// Exit status: 0 all layouts read, 1 a layout is broken, 2 bad arguments or unreadable paths.
#include <iostream>
#include <string>
#include <vector>

#include "LayoutCheck.h"

// Reads all the arguments before checking any path, so an option applies to every path wherever it
// stands, and an unknown option stops the run before any file is opened.
int main(int argc, char** argv) {
    LayoutCheck check(std::cout, std::cerr);
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            check.setListing(true);
        } else if (arg == "--if-exists") {
            check.setMissingAllowed(true);
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "unknown option " << arg << "\n";
            return 2;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) {
        std::cerr << "usage: layoutcheck [--list] [--if-exists] <file or folder>...\n";
        return 2;
    }
    bool readable = true;
    // checkPath() stands left of && so that the remaining paths are still checked after one has
    // failed.
    for (const auto& p : paths) readable = check.checkPath(p) && readable;
    std::cout << check.checkedCount() << " layouts checked, " << check.brokenCount() << " broken\n";
    // An unreadable path outranks broken layouts: with both, the status is 2, not 1.
    if (!readable) return 2;
    return check.brokenCount() > 0 ? 1 : 0;
}
