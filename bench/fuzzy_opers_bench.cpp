// Speed of the operators on the inference's grid of 301 points: the scalar
// kernels as the inference loop calls them, and the set operations that
// allocate a new temporary result.
#include <benchmark/benchmark.h>

#include <vector>

#include "fuzzy/operators/opers.h"
#include "fuzzy/sets/compressed_set.h"
#include "fuzzy/sets/param_sets.h"

namespace {

// Samples triangular membership functions on a fixed grid and registers Google Benchmark cases
// over them. Two cases apply one operator point by point over plain vectors, as a kernel. Three
// time a set operation that returns a heap-allocated CFuzzyDiscreteSet, which is deleted on each
// iteration. The last case gives the minimum a compressed copy of one operand, so its time can be
// set against the plain pair. Every case reports kPoints items per iteration, so the rates compare
// directly.
const int kPoints = 301;

// A rule's consequent and a firing degree per grid point, as the inference
// sees them.
std::vector<double> sampled(double left, double kernel, double right)
{
    CFuzzyTriangSet t(left, kernel, right, 0, 1);
    int n = kPoints;
    // The copy below reads exactly kPoints degrees from the returned set. The set is owned here
    // and deleted once it has been copied.
    CFuzzyDiscreteSet* s = t.getDiscretization(&n);
    std::vector<double> d(s->m_membDeg, s->m_membDeg + kPoints);
    delete s;
    return d;
}

void BM_LukasiewiczImplicationKernel(benchmark::State& state)
{
    const std::vector<double> b = sampled(0.2, 0.5, 0.8);
    const CLukasiewiczImplication implication;
    double firing = 0.7;
    for (auto _ : state) {
        // y starts at 1, the largest degree, and keeps the smallest implication value found across
        // the grid.
        double y = 1;
        for (int l = 0; l < kPoints; ++l) {
            const double a = implication(firing, b[l]);
            if (a < y)
                y = a;
        }
        // Both calls keep the compiler from dropping the loop, whose result is otherwise unused.
        benchmark::DoNotOptimize(y);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_LukasiewiczImplicationKernel);

void BM_MinTNormKernel(benchmark::State& state)
{
    const std::vector<double> a = sampled(0.1, 0.3, 0.6);
    const std::vector<double> b = sampled(0.2, 0.5, 0.8);
    const CMinTNorm min;
    // out is allocated once, outside the timed loop, so only the kernel is measured.
    std::vector<double> out(kPoints);
    for (auto _ : state) {
        for (int l = 0; l < kPoints; ++l)
            out[l] = min(a[l], b[l]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_MinTNormKernel);

// Times one set operation that returns a new set for the caller to delete.
template <class Operation> void time_set_operation(benchmark::State& state, Operation operation)
{
    // The allocation inside the operation and the delete after it both fall inside the timed
    // region.
    for (auto _ : state) {
        CFuzzyDiscreteSet* r = operation();
        benchmark::DoNotOptimize(r->m_membDeg);
        delete r;
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_LukasiewiczImplicationSets(benchmark::State& state)
{
    CFuzzyDiscreteSet a(kPoints, sampled(0.1, 0.3, 0.6).data(), 0, 1);
    CFuzzyDiscreteSet b(kPoints, sampled(0.2, 0.5, 0.8).data(), 0, 1);
    const CLukasiewiczImplication implication;
    time_set_operation(state, [&] { return implication.implication(a, b); });
}
BENCHMARK(BM_LukasiewiczImplicationSets);

void BM_MinimumSets(benchmark::State& state)
{
    CFuzzyDiscreteSet a(kPoints, sampled(0.1, 0.3, 0.6).data(), 0, 1);
    CFuzzyDiscreteSet b(kPoints, sampled(0.2, 0.5, 0.8).data(), 0, 1);
    const CMinTNorm min;
    time_set_operation(state, [&] { return min.intersection(a, b); });
}
BENCHMARK(BM_MinimumSets);

void BM_MinimumSetsCompressedOperand(benchmark::State& state)
{
    CFuzzyDiscreteSet a(kPoints, sampled(0.1, 0.3, 0.6).data(), 0, 1);
    CFuzzyDiscreteSet plain(kPoints, sampled(0.2, 0.5, 0.8).data(), 0, 1);
    // The compressed copy holds the same degrees as plain. Only the operand's representation
    // differs from BM_MinimumSets.
    CCompressedFuzzyDiscreteSet b(plain);
    const CMinTNorm min;
    time_set_operation(state, [&] { return min.intersection(a, b); });
}
BENCHMARK(BM_MinimumSetsCompressedOperand);

} // namespace

BENCHMARK_MAIN();
