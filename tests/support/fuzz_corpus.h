// Runs a fuzz target's seed corpus (fuzz/corpus/<target>) through the target's own body in the
// normal suite: every seed must keep the body's properties.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

inline void RunFuzzCorpus(const char* target, bool (*body)(const uint8_t*, size_t))
{
    std::filesystem::path dir = std::filesystem::path(RAVELKEEP_SOURCE_DIR) / "fuzz" / "corpus" / target;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(body(bytes.data(), bytes.size())) << entry.path();
        seeds++;
    }
    EXPECT_GT(seeds, 0) << dir;
}
