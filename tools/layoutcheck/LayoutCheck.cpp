/*
 * Finds layout files, parses each one and counts the results. checkPath() turns a path into one or
 * more calls of checkFile(), which adds to the checked and broken counts and prints a listing if
 * asked. A broken layout does not make checkPath() return false; it shows only in brokenCount().
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "layout/LayoutParser.h"
#include "layout/LayoutSummary.h"

namespace fs = std::filesystem;

bool LayoutCheck::checkPath(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<std::string> files;
        // The error_code overloads report a failed walk through ec instead of throwing, so ec is
        // tested on each turn and again after the loop.
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".ccbi") files.push_back(it->path().string());
        }
        if (ec) {
            err_ << path << ": cannot be read (" << ec.message() << ")\n";
            return false;
        }
        // Directory order is unspecified; sorting keeps the output the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) checkFile(f);
        return true;
    }
    if (fs::is_regular_file(path, ec)) {
        checkFile(path);
        return true;
    }
    if (missingAllowed_) return true;
    err_ << path << ": no such file or folder\n";
    return false;
}

void LayoutCheck::checkFile(const std::string& path) {
    ++checked_;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LayoutDocument doc;
    std::string error;
    // A failed open sets failbit without eofbit and lands here, counted as both checked and
    // broken. An empty file that opens goes on to the parser.
    if (!in.good() && !in.eof()) {
        ++broken_;
        err_ << path << ":0: cannot be read\n";
        return;
    }
    if (!engine::LayoutParser::parse(bytes.data(), bytes.size(), path, doc, error)) {
        ++broken_;
        err_ << error << "\n";
        return;
    }
    if (!list_) return;
    const engine::LayoutSummary s = engine::LayoutSummary::of(doc);
    out_ << path << "\n";
    for (const auto& m : s.members) {
        out_ << "  member " << m.name << " <" << m.kind << "> tag " << m.tag << " (" << m.target << ")\n";
    }
    for (const auto& h : s.handlers) out_ << "  handler " << h.name << " " << h.kind << " (" << h.target << ")\n";
    for (const auto& t : s.timelines) {
        out_ << "  timeline \"" << t.name << "\" " << t.duration << " s" << (t.autoplay ? " autoplay" : "") << "\n";
    }
}
