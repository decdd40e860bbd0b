#pragma once

#include <ostream>
#include <string>
#include <vector>

// Checks layout files and folders of them; reports to `out` (listings) and `err` (errors).
class LayoutCheck {
public:
    LayoutCheck(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    void setListing(bool list) { list_ = list; }
    void setMissingAllowed(bool allowed) { missingAllowed_ = allowed; }

    // Checks a file, or every ".ccbi" below a folder. False when a path cannot be read.
    bool checkPath(const std::string& path);

    int checkedCount() const { return checked_; }
    int brokenCount() const { return broken_; }

private:
    void checkFile(const std::string& path);

    std::ostream& out_;
    std::ostream& err_;
    bool list_ = false;
    bool missingAllowed_ = false;
    int checked_ = 0;
    int broken_ = 0;
};
