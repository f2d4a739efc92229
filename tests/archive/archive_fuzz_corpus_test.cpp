// The fuzz targets' seed corpora, run through the targets' own bodies in the normal suite.
#include <gtest/gtest.h>

#include "../../fuzz/archive_fuzz.h"
#include "../../fuzz/file_layer_fuzz.h"
#include "support/fuzz_corpus.h"

TEST(ArchiveFuzzCorpus, Lz)
{
    RunFuzzCorpus("fuzz_lz", FuzzLzOne);
}

TEST(ArchiveFuzzCorpus, ArchiveOpen)
{
    RunFuzzCorpus("fuzz_archive_open", FuzzArchiveOpenOne);
}

TEST(ArchiveFuzzCorpus, NameRecord)
{
    RunFuzzCorpus("fuzz_name_record", FuzzNameRecordOne);
}

TEST(ArchiveFuzzCorpus, FileLayer)
{
    RunFuzzCorpus("fuzz_file_layer", FuzzFileLayerOne);
}
