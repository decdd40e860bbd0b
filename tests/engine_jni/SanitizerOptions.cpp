// The Java VM handles SIGSEGV (null checks, stack banging) and other signals itself and keeps
// allocations for the life of the process: leave both to it when running under the sanitizers.
// Read by the sanitizer runtime at start-up; unused in a build without sanitizers.

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "allow_user_segv_handler=1:use_sigaltstack=0";
}

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    // libzip.so and libz hold the inflaters of the open class path archive.
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so.1\n";
}
