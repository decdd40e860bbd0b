#ifndef ZRN_FRAMEWORK_ZRN_INSTALLEDSOURCE_H
#define ZRN_FRAMEWORK_ZRN_INSTALLEDSOURCE_H

// The one installed implementation of an interface `T` through which framework code reads
// another subsystem's data. The subsystem installs it; with none installed the readers do
// without. Main thread only.
template <class T>
class ZRN_InstalledSource
{
public:
    static void install(T* source) { slot() = source; }
    // Clears the installed source only when it is `source`.
    static void uninstall(T* source)
    {
        if (slot() == source)
            slot() = nullptr;
    }
    static T* installed() { return slot(); }

private:
    static T*& slot()
    {
        static T* s_pInstalled = nullptr;
        return s_pInstalled;
    }
};

#endif
