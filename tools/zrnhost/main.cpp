// zrnhost: the host program, the desktop's stand-in for the phone's shell. It opens a window
// showing the phone's frame (or runs headless), starts the game library through its entry (or
// a demo scene while the library has none), runs the frame loop and prints a summary line.

#include "HostOptions.h"
#include "HostProgram.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "zrnhost: %s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    return HostProgram(options).run();
}
