// The image-id table and the alias slots.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "shell/image_ids.h"
#include "shell/shell.h"

TEST(ImageIds, ResolveMapsAliasesAndLeavesSlotsAlone)
{
    // Pairs of id and slot: aliases 64..122 become slots, while 0..63 and ids outside 0..122 come
    // back unchanged.
    const int cases[][2] = {{72, 29}, {106, 30}, {122, 49}, {64, 3},  {99, 51}, {100, 55},
                            {88, 18}, {5, 5},     {0, 0},    {63, 63}, {-3, -3}, {200, 200}};
    for (const auto& c : cases) {
        int id = c[0];
        ResolveImageSlot(&id);
        EXPECT_EQ(id, c[1]) << c[0];
    }
    // Every id in the alias range resolves to a value IsImageSlot accepts.
    for (int id = 64; id <= 122; ++id) {
        int slot = id;
        ResolveImageSlot(&slot);
        EXPECT_TRUE(IsImageSlot(slot)) << "every alias names a slot: " << id;
    }
}

TEST(ImageIds, TableHoldsEveryPictureOnce)
{
    // Ids 0..106 less the 18 that name no picture.
    ASSERT_EQ(kImageIdTableCount, 89);
    const std::set<int> noPicture = {4,  8,  17, 18, 23, 28, 30, 33, 36,
                                     43, 55, 56, 59, 61, 62, 63, 104, 105};
    std::set<int> seen;
    int jpgs = 0;
    int jpgWholes = 0;
    for (int i = 0; i < kImageIdTableCount; ++i) {
        const ImageIdEntry& e = kImageIdTable[i];
        // set::insert reports false for a duplicate id.
        EXPECT_TRUE(seen.insert(e.id).second) << e.id;
        EXPECT_EQ(noPicture.count(e.id), 0u) << e.id;
        EXPECT_LE(e.id, 106);
        bool jpg = std::strstr(e.format, ".jpg") != nullptr;
        // A jpg format goes with any non-TGA file kind, and only whole jpg files have no layout.
        EXPECT_EQ(jpg, e.file != ImageFile::TGA) << e.id;
        EXPECT_EQ(e.layout == nullptr, e.file == ImageFile::JPG_WHOLE) << e.id;
        if (jpg) {
            ++jpgs;
            EXPECT_GT(e.jpgWidth * e.jpgHeight, 0) << e.id;
            if (e.file == ImageFile::JPG_WHOLE) ++jpgWholes;
        }
    }
    // Of the 18 jpg entries, 11 are whole pictures.
    EXPECT_EQ(jpgs, 18);
    EXPECT_EQ(jpgWholes, 11);
}
