// Tests of the archive layer inside a fresh temporary folder (it is the start-up folder), with
// the game's settings made as the entry point makes them ("qar" and a key string). Afterwards
// every open file is closed, every archive purged, and the settings, the path cache, the kit's
// default stream set and the file layer's hooks are put back as they were before the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/log.h"
#include "platform/stream.h"
#include "support/archive_writer.h"
#include "support/temp_dir.h"

inline const char* const kLayerKey = "layer key";

inline std::string ArcText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Opens path through the installed stream set and reads it whole in pieces of 7 bytes;
// "<no file>" when it does not open.
inline std::string ReadThroughStreams(const char* path)
{
    StreamHandle h = StreamOpen(path, 0, 1, 0);
    if (h == 0) return "<no file>";
    std::string out;
    char piece[7];
    size_t n;
    while ((n = StreamRead(piece, 1, sizeof piece, h)) > 0) out.append(piece, n);
    StreamClose(h);
    return out;
}

// Writes an archive made by the test writer below dir, scrambled with the layer's key.
inline void WriteLayerArchive(const TempDir& dir, const std::string& relative,
                              const ArcWriterNode& root, int version = 5,
                              const std::string& keyString = kLayerKey)
{
    ArcWriterOptions options;
    options.version = version;
    options.keyString = keyString;
    dir.Write(relative, ArcText(ArcWriterWrite(root, options)));
}

inline bool LogHas(const std::string& text)
{
    for (const std::string& line : KitLogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

struct ArchiveLayerTest : ::testing::Test {
    TempDir dir;

    void SetUp() override
    {
        ArcSetExtension("qar");
        ArcSetKey(kLayerKey);
        KitLogClearMemory();
    }
    void TearDown() override
    {
        EXPECT_EQ(gOpenFileCount, 0) << "a test left files open";
        ResetArchiveGlobals();
        EXPECT_EQ(gArchiveCount, 0) << "a test left an archive referenced";
    }

    void WriteArchive(const std::string& relative, const ArcWriterNode& root, int version = 5,
                      const std::string& keyString = kLayerKey) const
    {
        WriteLayerArchive(dir, relative, root, version, keyString);
    }
};
