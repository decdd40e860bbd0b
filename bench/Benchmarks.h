#pragma once

// Each file registers its benchmarks; main() runs them in this order.
void registerNetBenchmarks();
void registerTableBenchmarks();
void registerLayoutBenchmarks();
void registerScreenBenchmarks();
void registerBattleBenchmarks();
void registerStartupBenchmarks();

#include <string>

// The program started again by the screen benchmarks: measures the screens of one walk
// (--measure-session=NAME) into a file (--measure-out=PATH); the exit status.
int measureScreenSession(const std::string& session, const std::string& path);
