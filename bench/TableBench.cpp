// Every configuration table built by the data centre, against tinyxml2 parsing the shipped
// table files alone.
#include "Benchmarks.h"

#include "account/ZRN_SdkManager.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"
#include "platform/FileUtils.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> tableTexts()
{
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZRN_RESOURCES_DIR) + "/config")) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_TablesBareParse(benchmark::State& state)
{
    const std::vector<std::string> texts = tableTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            tinyxml2::XMLDocument doc;
            doc.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(doc.RootElement());
        }
    }
}

void BM_TablesLoad(benchmark::State& state)
{
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ZRN_DataCenter* center = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    for (auto _ : state)
        center->loadNativeData();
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
