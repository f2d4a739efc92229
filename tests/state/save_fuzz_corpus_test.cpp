// The save-file fuzz target's seed corpus, run through the target's own body.
#include <gtest/gtest.h>

#include "../../fuzz/save_files_fuzz.h"
#include "support/fuzz_corpus.h"

TEST(SaveFilesFuzzCorpus, EverySeedLoadsWithinItsRanges)
{
    RunFuzzCorpus("fuzz_save_files", FuzzSaveFilesOne);
}
