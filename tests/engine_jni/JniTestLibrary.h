#pragma once

#include <string>
#include <vector>

// A test-only shared library standing in for the game library on the Java side: its JNI_OnLoad
// hands the VM to the engine bridge, and it exports the native callback bridgetest.Native.deliver.
namespace zrntest {

int jniOnLoadCount();
// Texts received through Native.deliver, in arrival order (from any thread).
std::vector<std::string> deliveredTexts();

} // namespace zrntest
