// The fuzz targets' seed corpora, run through the targets' own bodies in the normal suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../fuzz/archive_fuzz.h"
#include "../../fuzz/file_layer_fuzz.h"

namespace {

void RunCorpus(const char* target, bool (*body)(const uint8_t*, size_t))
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

}  // namespace

TEST(ArchiveFuzzCorpus, Lz)
{
    RunCorpus("fuzz_lz", FuzzLzOne);
}

TEST(ArchiveFuzzCorpus, ArchiveOpen)
{
    RunCorpus("fuzz_archive_open", FuzzArchiveOpenOne);
}

TEST(ArchiveFuzzCorpus, NameRecord)
{
    RunCorpus("fuzz_name_record", FuzzNameRecordOne);
}

TEST(ArchiveFuzzCorpus, FileLayer)
{
    RunCorpus("fuzz_file_layer", FuzzFileLayerOne);
}
