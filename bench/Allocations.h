#pragma once

#include <cstdint>

// Counts the program's heap allocations (operator new in every form). Under the sanitizers
// the counter is not installed and available() is false.
namespace Allocations {
bool available();
uint64_t count();
} // namespace Allocations
