// Name records and the two-byte tests of the character sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"

TEST(ArchiveNames, LeadBytesByCharacterSet)
{
    struct Case {
        unsigned char c;
        bool shiftJis;   // also the default
        bool highBit;    // Korean, Big5, GBK
    } cases[] = {
        {0x41, false, false}, {0x7F, false, false}, {0x80, false, true},  {0x81, true, true},
        {0x9F, true, true},   {0xA0, false, true},  {0xA1, false, true},  {0xDF, false, true},
        {0xE0, true, true},   {0xFC, true, true},   {0xFD, false, true},  {0xFF, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SysIsLeadByte(c.c, CHARSET_DEFAULT) != 0, c.shiftJis) << (int)c.c;
        EXPECT_EQ(SysIsLeadByte(c.c, CHARSET_SHIFTJIS) != 0, c.shiftJis) << (int)c.c;
        for (int set : {CHARSET_KOREAN, CHARSET_BIG5, CHARSET_GBK}) {
            EXPECT_EQ(SysIsLeadByte(c.c, set) != 0, c.highBit) << (int)c.c << " set " << set;
        }
    }
    EXPECT_EQ(ArcCharSetFromCodePage(932), CHARSET_SHIFTJIS);
    EXPECT_EQ(ArcCharSetFromCodePage(949), CHARSET_KOREAN);
    EXPECT_EQ(ArcCharSetFromCodePage(950), CHARSET_BIG5);
    EXPECT_EQ(ArcCharSetFromCodePage(936), CHARSET_GBK);
    EXPECT_EQ(ArcCharSetFromCodePage(0), CHARSET_DEFAULT);
    EXPECT_EQ(ArcCharSetFromCodePage((1ull << 32) | 932), CHARSET_DEFAULT);
}

TEST(ArchiveNames, RecordsOfPathComponents)
{
    struct Case {
        const char* path;
        int charSet;
        int length;                 // bytes of the component
        std::string upper;          // the upper-cased copy without its zero padding
    } cases[] = {
        {"Color.tga", CHARSET_DEFAULT, 9, "COLOR.TGA"},
        {"abcd", CHARSET_DEFAULT, 4, "ABCD"},
        {"img/Color.tga", CHARSET_DEFAULT, 3, "IMG"},
        {"img\\Color.tga", CHARSET_DEFAULT, 3, "IMG"},
        {"", CHARSET_DEFAULT, 0, ""},
        {"/x", CHARSET_DEFAULT, 0, ""},
        // The trail byte 0x5C of a Shift-JIS character is no separator.
        {"\x83\x5C" "a\\b", CHARSET_SHIFTJIS, 3, "\x83\x5C" "A"},
        // 0xA1 leads only in the high-bit sets: there it takes the "a" along unchanged.
        {"\xA1" "ab", CHARSET_SHIFTJIS, 3, "\xA1" "AB"},
        {"\xA1" "ab", CHARSET_KOREAN, 3, "\xA1" "aB"},
        {"\xA1" "ab", CHARSET_BIG5, 3, "\xA1" "aB"},
        {"\xA1" "ab", CHARSET_GBK, 3, "\xA1" "aB"},
        // A lead byte before the terminating zero ends the name; the zero is not taken.
        {"ab\x83", CHARSET_SHIFTJIS, 3, "AB\x83"},
        {"z{}~", CHARSET_DEFAULT, 4, "Z{}~"},
    };
    for (const Case& c : cases) {
        ArchiveNameRecord record;
        memset(&record, 0x77, sizeof record);
        int length = -1;
        ASSERT_EQ(ArcMakeNameRecord(c.path, &record, c.charSet, &length), 0) << c.path;
        EXPECT_EQ(length, c.length) << c.path;
        int units = (c.length + 4) / 4;
        EXPECT_EQ(record.length, units) << c.path;
        std::string copy((const char*)record.upperName, (size_t)units * 4);
        EXPECT_EQ(copy, c.upper + std::string((size_t)units * 4 - c.upper.size(), '\0')) << c.path;
        unsigned sum = 0;
        for (unsigned char b : c.upper) sum += b;
        EXPECT_EQ(record.checksum, sum & 0xFFFF) << c.path;
    }
}

TEST(ArchiveNames, LongComponentsAreBounded)
{
    ArchiveNameRecord record;
    int length = -1;
    std::string fits(kArcNameRecordBytes - 1, 'n');
    ASSERT_EQ(ArcMakeNameRecord((fits + "/rest").c_str(), &record, CHARSET_DEFAULT, &length), 0);
    EXPECT_EQ(length, kArcNameRecordBytes - 1);
    EXPECT_EQ(record.length, kArcNameRecordBytes / 4);
    EXPECT_EQ(record.checksum, (uint16_t)('N' * (kArcNameRecordBytes - 1)));

    std::string tooLong(kArcNameRecordBytes, 'n');
    EXPECT_EQ(ArcMakeNameRecord(tooLong.c_str(), &record, CHARSET_DEFAULT, &length), -1);
    EXPECT_EQ(length, 0);
    // A two-byte character that would cross the limit.
    std::string crossing(kArcNameRecordBytes - 2, 'n');
    crossing += "\x83\x40";
    EXPECT_EQ(ArcMakeNameRecord(crossing.c_str(), &record, CHARSET_SHIFTJIS, &length), -1);
    // Many bytes beyond 65535 only wrap the checksum.
    std::string heavy(1000, '\xFF');
    ASSERT_EQ(ArcMakeNameRecord(heavy.c_str(), &record, CHARSET_DEFAULT, &length), 0);
    EXPECT_EQ(record.checksum, (uint16_t)(1000 * 0xFF));
}
