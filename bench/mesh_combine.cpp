// The mesh work of the city: merging a platform's building sets into one
// mesh (as the authoring tool does, up to 45000 vertices a group) and reading
// a generated building set from its glTF file.
//   build/default/bench/bench_mesh_combine
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/Mesh.h"

namespace {

const std::filesystem::path SETS = std::filesystem::path(MAREVO_ASSETS_DIR) / "CityGeneration/CombinedPrefabs";

void CombineAPlatform(benchmark::State& state) {
    const auto read = eng::Mesh::Read(SETS / "Set_ApartmentC4.glb");
    if (!read) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    const std::shared_ptr<const eng::Mesh> set = *read.value;
    std::vector<eng::CombineInstance> instances;
    std::size_t vertices = 0;
    for (int i = 0; vertices + set->VertexCount() < 45000; ++i) {
        instances.push_back({set, 0, glm::translate(glm::mat4(1.0f), {15.0f * (i % 8), 0, 15.0f * (i / 8)})});
        vertices += set->VertexCount();
    }
    for (auto _ : state) {
        eng::Mesh merged("Platform-0");
        benchmark::DoNotOptimize(merged.CombineMeshes(instances));
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(CombineAPlatform)->Unit(benchmark::kMillisecond);

void ReadABuildingSet(benchmark::State& state) {
    for (auto _ : state) {
        auto mesh = eng::Mesh::Read(SETS / "Set_ApartmentC4.glb");
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(ReadABuildingSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
