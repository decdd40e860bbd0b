// The layout reader on layouts of 1x, 10x and 100x nodes (bytes already in memory), and the
// scene graph's cost per node in a frame.
#include "Benchmarks.h"

#include "base/AutoreleasePool.h"
#include "layout/LayoutReader.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBaseNodes = 40;

// A window-like layout: panels, each with a frame, a label and a button-like sprite, and a
// timeline track on every tenth panel.
std::shared_ptr<const std::vector<unsigned char>> layoutOf(int panels)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout version=\"1\">\n"
                      "  <layer name=\"root\" size=\"100%,100%\">\n";
    for (int i = 0; i < panels; ++i) {
        const std::string n = std::to_string(i);
        xml += "    <layer-color name=\"panel" + n + "\" size=\"600,80\" position=\"20," + std::to_string(i % 12 * 90)
             + "\" color=\"#203040\">\n"
               "      <label name=\"title" + n + "\" text=\"第" + n + "项\" font-size=\"24\" position=\"20,40\"/>\n"
               "      <sprite name=\"icon" + n + "\" file=\"none.png\" position=\"560,40\"/>\n"
               "    </layer-color>\n";
    }
    xml += "  </layer>\n";
    for (int i = 0; i < panels; i += 10) {
        xml += "  <timeline name=\"t" + std::to_string(i) + "\" duration=\"1\">\n    <track node=\"panel" + std::to_string(i)
             + "\" property=\"opacity\">\n      <key time=\"0\" value=\"0\"/>\n      <key time=\"1\" value=\"255\"/>\n"
               "    </track>\n  </timeline>\n";
    }
    xml += "</layout>\n";
    return std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end());
}

void BM_LayoutRead(benchmark::State& state)
{
    const auto bytes = layoutOf(static_cast<int>(state.range(0)) * kBaseNodes / 3);
    engine::LayoutReader reader;
    for (auto _ : state) {
        engine::Node* root = reader.readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136), "bench.ccbi");
        if (!root) {
            state.SkipWithError(reader.getLastError().c_str());
            break;
        }
        engine::AutoreleasePool::current()->clear();
    }
}

// Frames of a running scene of N plain nodes with nothing scheduled: the visit alone.
void BM_SceneFramePerNode(benchmark::State& state)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Vec2(static_cast<float>(i % 640), static_cast<float>(i % 1136)));
        scene->addChild(node);
    }
    director->runWithScene(scene);
    director->mainLoop(1.f / 60);
    for (auto _ : state)
        director->mainLoop(1.f / 60);
    state.counters["nodes"] = nodes;
    engine::Director::destroyInstance();
    engine::AutoreleasePool::current()->clear();
}

} // namespace

void registerLayoutBenchmarks()
{
    for (int scale : {1, 10, 100})
        benchmark::RegisterBenchmark("BM_LayoutRead", BM_LayoutRead)->Arg(scale)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SceneFramePerNode", BM_SceneFramePerNode)->Arg(1000)->Unit(benchmark::kMicrosecond);
}
