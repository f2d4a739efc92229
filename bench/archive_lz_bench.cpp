// LZ decoding throughput of archive members, on a few MB of mixed data, and the key XOR.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "archive/archive.h"
#include "support/archive_writer.h"

// Arg 0: the writer's mixed sample data; arg 1: text of short words (many short matches).
static std::vector<uint8_t> BenchData(int kind)
{
    if (kind == 0) return ArcWriterSampleData(4 << 20, 17);
    static const char* const kWords[] = {"sword", "shield", "the", "of", "slime", "cave",
                                         "potion", "a", "floor", "guild", "ore", "gem"};
    // A fixed seed makes every run build the same text, so timings and ratios compare across runs.
    std::mt19937 rng(3);
    std::vector<uint8_t> text;
    // The loop stops once the text reaches 4 MiB; the last word and its separator may add up to
    // seven bytes more.
    while (text.size() < (4u << 20)) {
        for (const char* w = kWords[rng() % 12]; *w != 0; w++) text.push_back((uint8_t)*w);
        // Roughly one separator in nine is a newline, the rest spaces.
        text.push_back(rng() % 9 == 0 ? '\n' : ' ');
    }
    return text;
}

static void BM_ArchiveLzDecode(benchmark::State& state)
{
    std::vector<uint8_t> data = BenchData((int)state.range(0));
    std::vector<uint8_t> block = ArcWriterCompress(data.data(), data.size(), -1);
    // The output buffer is exactly the original's size.
    std::vector<uint8_t> out(data.size());
    for (auto _ : state) {
        int64_t size = ArcDecompress(block.data(), block.size(), out.data(), out.size());
        benchmark::DoNotOptimize(size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
    // Compressed size over original size: a 1 MiB block from 4 MiB of data reports 0.25.
    state.counters["ratio"] = (double)block.size() / (double)data.size();
}
BENCHMARK(BM_ArchiveLzDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_ArchiveXor(benchmark::State& state)
{
    std::vector<uint8_t> data(4 << 20, 0x5A);
    uint8_t key[kArcKeyLength];
    ArcDeriveKey("bench", key);
    for (auto _ : state) {
        // The buffer is XORed in place, so its contents flip between two states from pass to pass.
        ArcXorKey(data.data(), data.size(), 5, key);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)data.size());
}
BENCHMARK(BM_ArchiveXor)->Unit(benchmark::kMillisecond);
