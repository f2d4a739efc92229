// Runs a fuzz target's seed corpus (fuzz/corpus/<target>) through the target's own body in the
// normal suite: every seed must keep the body's properties. With `loads` (as the kit loads such a
// file), a seed named ok_* must load and one named bad_* must fail, so a seed kept as an example
// of a damaged file cannot quietly turn good, nor a good one bad.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline void RunFuzzCorpus(const char* target, bool (*body)(const uint8_t*, size_t),
                          bool (*loads)(const uint8_t*, size_t) = nullptr)
{
    std::filesystem::path dir = std::filesystem::path(RAVELKEEP_SOURCE_DIR) / "fuzz" / "corpus" / target;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(body(bytes.data(), bytes.size())) << entry.path();
        const std::string name = entry.path().filename().string();
        if (loads && name.rfind("ok_", 0) == 0) {
            EXPECT_TRUE(loads(bytes.data(), bytes.size())) << entry.path() << " should load";
        } else if (loads && name.rfind("bad_", 0) == 0) {
            EXPECT_FALSE(loads(bytes.data(), bytes.size())) << entry.path() << " should fail to load";
        }
        seeds++;
    }
    EXPECT_GT(seeds, 0) << dir;
}
