/*
 * Checks that KitRecord appends a KitCall to the vector gKitRecorder points at only while that
 * pointer is set, keeping op, handle, args and text.
 */
#include <gtest/gtest.h>

#include "platform/recorder.h"

TEST(Recorder, RecordsOnlyWhileInstalled)
{
    KitRecord("GfxDrawImage", 5, {1, 2});
    std::vector<KitCall> calls;
    gKitRecorder = &calls;
    KitRecord("GfxDrawImage", 5, {1, 2}, "x");
    gKitRecorder = nullptr;
    KitRecord("GfxDrawImage", 6, {});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "GfxDrawImage");
    EXPECT_EQ(calls[0].handle, 5);
    EXPECT_EQ(calls[0].args, (std::vector<double>{1, 2}));
    EXPECT_EQ(calls[0].text, "x");
}
