#include <gtest/gtest.h>

#include <vector>

#include "platform/handles.h"

namespace {

std::vector<std::pair<int, int>> gReleased;   // (handle, value of the object) in release order

void RecordRelease(int handle, void* object)
{
    gReleased.emplace_back(handle, *static_cast<int*>(object));
}

struct HandlesTest : ::testing::Test {
    void SetUp() override
    {
        HandleDeleteAll();
        // These tests hold stand-in objects: no kit module's hook may treat them as its own.
        HandleSetReleaseHook(HandleKind::Image, nullptr);
        HandleSetReleaseHook(HandleKind::Sound, nullptr);
        gReleased.clear();
    }
    void TearDown() override
    {
        HandleSetReleaseHook(HandleKind::Image, nullptr);
        HandleSetReleaseHook(HandleKind::Sound, nullptr);
        HandleDeleteAll();
    }
};

TEST_F(HandlesTest, NumbersAreNeverReusedAndStaleOnesStayDead)
{
    int a = HandleCreate(HandleKind::Image, std::make_shared<int>(1));
    int b = HandleCreate(HandleKind::Sound, std::make_shared<int>(2));
    ASSERT_GT(a, 0);
    EXPECT_EQ(b, a + 1);   // one counter for every kind
    EXPECT_EQ(HandleDelete(a), 0);
    EXPECT_EQ(HandleDelete(a), -1);   // twice is harmless
    int c = HandleCreate(HandleKind::Image, std::make_shared<int>(3));
    EXPECT_EQ(c, b + 1);
    EXPECT_EQ(HandleGet(a, HandleKind::Image), nullptr);
    HandleDeleteAll();
    EXPECT_EQ(HandleLiveCount(), 0);
    int d = HandleCreate(HandleKind::Image, std::make_shared<int>(4));
    EXPECT_EQ(d, c + 1);   // the counter keeps counting after the kit's end
    EXPECT_EQ(HandleGet(c, HandleKind::Image), nullptr);
}

TEST_F(HandlesTest, LookupNeedsALiveHandleOfTheRightKind)
{
    auto sound = std::make_shared<int>(7);
    int h = HandleCreate(HandleKind::Sound, sound);
    EXPECT_EQ(HandleGetAs<int>(h, HandleKind::Sound), sound.get());
    EXPECT_EQ(HandleGet(h, HandleKind::Image), nullptr);
    for (int bad : {0, -1, -5, h + 1000}) {
        EXPECT_EQ(HandleGet(bad, HandleKind::Sound), nullptr) << bad;
        EXPECT_EQ(HandleDelete(bad), -1) << bad;
    }
    EXPECT_EQ(HandleCreate(HandleKind::Image, nullptr), -1);
    EXPECT_EQ(HandleLiveCount(), 1);
}

TEST_F(HandlesTest, ReleaseHooksRunOncePerHandleOfTheirKind)
{
    HandleSetReleaseHook(HandleKind::Sound, RecordRelease);
    int s1 = HandleCreate(HandleKind::Sound, std::make_shared<int>(10));
    int img = HandleCreate(HandleKind::Image, std::make_shared<int>(20));
    int s2 = HandleCreate(HandleKind::Sound, std::make_shared<int>(30));
    HandleDelete(s1);
    HandleDelete(s1);
    HandleDelete(img);
    EXPECT_EQ(gReleased, (std::vector<std::pair<int, int>>{{s1, 10}}));
    HandleDeleteAll();
    EXPECT_EQ(gReleased, (std::vector<std::pair<int, int>>{{s1, 10}, {s2, 30}}));
}

// The table holds a share of the object: whoever else holds one (a derived image holding its
// parent's pixels) keeps it alive after the handle is gone.
TEST_F(HandlesTest, ObjectsOutliveTheirHandleWhenShared)
{
    auto pixels = std::make_shared<int>(5);
    int h = HandleCreate(HandleKind::Image, pixels);
    EXPECT_EQ(pixels.use_count(), 2);
    HandleDelete(h);
    EXPECT_EQ(pixels.use_count(), 1);
    EXPECT_EQ(*pixels, 5);
}

}  // namespace
