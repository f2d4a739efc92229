// The image-id table: for each id that names a picture, its file and how it is cut into frames.
// Internal to the shell's image loading (and its tests).
#pragma once

#include <array>
#include <cstdint>

enum class ImageFile : uint8_t {
    TGA,         // loaded into the slot's handle, then cut by its layout
    JPG_WHOLE,   // loaded straight into frame 0
    JPG_CUT,     // loaded into the slot's handle, then cut by its layout
};

// The numbers that fill the file name's %02d fields, in order.
enum class NameArgs : uint8_t {
    NONE,
    A,            // a
    AB,           // a, b
    L,            // the language folder
    LA,           // language, a
    LAB,          // language, a, b
    L_LOGO,       // language, the title logo's variant
};

// A layout routine adapted to one call shape: every routine receives the slot and a and uses
// what its own signature asks for.
typedef void (*ImageLayoutFn)(int slot, int a);

struct ImageIdEntry {
    int id;
    ImageFile file;
    const char* format;
    NameArgs args;
    int jpgWidth;    // jpg pictures: the size recorded in the slot
    int jpgHeight;
    ImageLayoutFn layout;   // null for a whole jpg
};

extern const ImageIdEntry kImageIdTable[];
extern const int kImageIdTableCount;
// The entry of an id, or nullptr when the id names no picture.
const ImageIdEntry* FindImageId(int id);

// Slot of each alias id 64..122.
extern const std::array<int8_t, 59> kImageAliasSlots;
