// The menu forms' text checks: a real address, long inputs the matcher's
// budget bounds, and the allowed-character check of a name.
#include <benchmark/benchmark.h>

#include <string>

#include "menus/FormValidation.h"

namespace {

namespace FormValidation = jyr::views::FormValidation;

void BM_EmailOfARealAddress(benchmark::State& state) {
    const std::string address = "ada.lovelace@agency-example.org";
    for (auto _ : state) benchmark::DoNotOptimize(FormValidation::IsValidEmail(address));
}
BENCHMARK(BM_EmailOfARealAddress);

// Local parts of growing length, up to the 10,000 characters a pasted text may hold.
void BM_EmailOfALongLocalPart(benchmark::State& state) {
    const std::string address = std::string(static_cast<std::size_t>(state.range(0)), 'a') + "@example.org";
    for (auto _ : state) benchmark::DoNotOptimize(FormValidation::IsValidEmail(address));
}
BENCHMARK(BM_EmailOfALongLocalPart)->Arg(64)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A quoted local part of blanks that never closes: the expression's worst backtracking.
void BM_EmailOfAnOpenQuote(benchmark::State& state) {
    const std::string address = "\"" + std::string(static_cast<std::size_t>(state.range(0)), ' ') + "x@example.org";
    for (auto _ : state) benchmark::DoNotOptimize(FormValidation::IsValidEmail(address));
}
BENCHMARK(BM_EmailOfAnOpenQuote)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LatinName(benchmark::State& state) {
    const std::string name =
        "Jos\xC3\xA9 Stra\xC3\x9F"
        "e-Dupont";
    for (auto _ : state) benchmark::DoNotOptimize(FormValidation::IsOnlyLatinCharacters(name));
}
BENCHMARK(BM_LatinName);

}  // namespace

BENCHMARK_MAIN();
