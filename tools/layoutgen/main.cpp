// layoutgen: writes the window class of a layout with the layout class generator.

#include "framework/app/CcbWindowClass.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* kUsage = "usage: layoutgen <ClassName> <layout, e.g. res/role_layer_info.ccbi> <output folder> "
                     "[--resources <folder>]\n"
                     "  Writes <ClassName>.h and <ClassName>.cpp into the output folder.\n";

} // namespace

// Collects three positional arguments, prepares the engine objects and has CcbWindowClass write
// the class. The status is 0 on success or for the help text, 1 when generating fails and 2 for a
// wrong number of arguments.
int main(int argc, char** argv)
{
    std::string resources;
    std::string positional[3];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
            continue;
        }
        // Stops a fourth positional argument before it could be written past the end of the array.
        if (count == 3) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        positional[count++] = argv[i];
    }
    if (count != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string folder = positional[2];
    // The success message joins folder and class name directly, so the separator has to be there:
    // "out" becomes "out/".
    if (folder.back() != '/')
        folder += '/';
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The search path, the output folder and the frame size are all set before the generator runs,
    // since it gets only the two names and the folder.
    if (!resources.empty())
        files->addSearchPath(resources, true);
    files->createDirectory(folder);
    engine::Director::getInstance()->setFrameSize(engine::Size(640, 1136));
    if (!CcbWindowClass::generatClass(positional[0], positional[1], folder)) {
        std::fprintf(stderr, "layoutgen: cannot write %s from %s\n", positional[0].c_str(), positional[1].c_str());
        return 1;
    }
    std::printf("layoutgen: wrote %s%s.h and %s%s.cpp\n", folder.c_str(), positional[0].c_str(), folder.c_str(),
                positional[0].c_str());
    return 0;
}
