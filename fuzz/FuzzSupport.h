#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ZRN_MsgDeliver;

// What every fuzz target shares: a headless engine made once per process, a private
// writable directory, and a way to drop the objects one input left in the autorelease pool.
namespace zrnfuzz
{
// Makes the director, points the file utilities at the shipped resources and at a fresh
// writable directory; later calls do nothing. The writable directory, ending in '/'.
const std::string& startEngine();
// Releases what the last input autoreleased.
void drainPool();
// Aborts (a crash libFuzzer reports with the input) when the condition fails.
void check(bool condition, const char* what);
// Loads the shipped tables once, as a login does; later calls do nothing.
void loadTables();
// Hands the receiver a message as the dispatcher does: the whole frame as it comes off the
// wire (length, flag, number, body), its read position at the body.
void deliver(ZRN_MsgDeliver* receiver, int number, const uint8_t* body, size_t size);
}
