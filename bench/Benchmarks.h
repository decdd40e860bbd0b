#pragma once

// Each file registers its benchmarks; main() runs them in this order.
void registerNetBenchmarks();
void registerTableBenchmarks();
void registerLayoutBenchmarks();
void registerScreenBenchmarks();
void registerBattleBenchmarks();
void registerStartupBenchmarks();
