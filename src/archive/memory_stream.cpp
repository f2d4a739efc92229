// Memory streams: bytes already in memory handed to the kit's decoders as if they were a file.
#include <cstring>
#include <new>

#include "archive/archive.h"

MemoryStream* MemStreamOpen(const void* data, int size)
{
    MemoryStream* stream = new (std::nothrow) MemoryStream;
    if (stream == nullptr) return nullptr;
    stream->data = (const uint8_t*)data;
    stream->size = data != nullptr && size > 0 ? size : 0;
    stream->position = 0;
    stream->endFlag = 0;
    return stream;
}

int MemStreamClose(MemoryStream* stream)
{
    delete stream;
    return 0;
}

int64_t MemStreamTell(MemoryStream* stream)
{
    return stream->position;
}

int MemStreamSeek(MemoryStream* stream, int64_t offset, int origin)
{
    // An unknown origin goes to the start.
    uint64_t base = origin == 1 ? (uint64_t)stream->position : origin == 2 ? (uint64_t)stream->size : 0;
    if (origin < 0 || origin > 2) offset = 0;
    stream->position = (int)ArcClampedPosition(base, offset, (uint64_t)stream->size);
    stream->endFlag = 0;
    return 0;
}

// As fread: the bytes there are (up to the request) are copied, whole elements are answered, and
// a read that runs into the end sets the end flag.
size_t MemStreamRead(void* buffer, size_t elementSize, size_t count, MemoryStream* stream)
{
    if (stream->position >= stream->size) {
        stream->endFlag = 1;
        return 0;
    }
    if (buffer == nullptr || elementSize == 0 || count == 0) return 0;
    size_t wanted = count > SIZE_MAX / elementSize ? SIZE_MAX : elementSize * count;
    size_t left = (size_t)(stream->size - stream->position);
    size_t copied = wanted < left ? wanted : left;
    memcpy(buffer, stream->data + stream->position, copied);
    stream->position += (int)copied;
    stream->endFlag = copied < wanted ? 1 : 0;
    return copied / elementSize;
}

int MemStreamEof(MemoryStream* stream)
{
    return stream->endFlag ? 1 : 0;
}

int MemStreamIdleCheck(MemoryStream*)
{
    return 1;
}
