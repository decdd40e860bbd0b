// Every configuration table built by the data centre, against tinyxml2 parsing the shipped
// table files alone.
#include "Benchmarks.h"

#include "Allocations.h"
#include "account/ZRN_SdkManager.h"
#include "base/AutoreleasePool.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_CbCodec.h"
#include "framework/tables/ZRN_Singleton.h"
#include "platform/FileUtils.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The texts of every file one loading of the tables reads, as often as it reads them.
std::vector<std::string> tableTexts()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    std::vector<std::string> paths;
    files->setReadObserver([&paths](const std::string& path) { paths.push_back(path); });
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    files->setReadObserver(nullptr);
    std::vector<std::string> texts;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        const bool scrambled = path.size() > 3 && path.compare(path.size() - 3, 3, ".cb") == 0;
        texts.push_back(scrambled ? ZRN_CbCodec::decode(reinterpret_cast<const unsigned char*>(text.data()), text.size())
                                  : text);
    }
    return texts;
}

// Heap allocations per iteration, where they are counted.
void perLoad(benchmark::State& state, const char* name, uint64_t allocations)
{
    if (Allocations::available() && state.iterations() > 0)
        state.counters[name] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_TablesBareParse(benchmark::State& state)
{
    const std::vector<std::string> texts = tableTexts();
    const uint64_t before = Allocations::count();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            tinyxml2::XMLDocument doc;
            doc.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(doc.RootElement());
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
    perLoad(state, "allocs", Allocations::count() - before);
}

void BM_TablesLoad(benchmark::State& state)
{
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ZRN_DataCenter* center = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    // Each load also frees what it autoreleased, as the end of the frame it ran in would; the
    // bare parse pays for freeing its documents the same way.
    const uint64_t before = Allocations::count();
    for (auto _ : state) {
        center->loadNativeData();
        engine::AutoreleasePool::current()->clear();
    }
    perLoad(state, "allocs", Allocations::count() - before);
    center->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    ZRN_SdkManager::destroyInstance();
}

} // namespace

void registerTableBenchmarks()
{
    benchmark::RegisterBenchmark("BM_TablesBareParse", BM_TablesBareParse)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TablesLoad", BM_TablesLoad)->Unit(benchmark::kMicrosecond);
}
