// The LZ decoder of compressed members.
//
// A block is a 9-byte head (decoded size, block size including the head, escape byte) and a
// stream of literal bytes. The escape byte starts a code: the escape again is a literal escape;
// otherwise the code byte k (one less when above the escape) holds five length bits, a flag for
// an extra length byte and the distance kind (one, two or three distance bytes). Lengths run
// 4..8195, distances 1..16,777,216, and a match may overlap the bytes it produces.
#include <cstring>

#include "archive/archive.h"

// Copies a match forward, so that a source overlapping the destination repeats its bytes.
static void CopyMatch(uint8_t* o, size_t distance, size_t length)
{
    const uint8_t* from = o - distance;
    if (distance >= length) {
        memcpy(o, from, length);
    } else if (distance == 1) {
        memset(o, from[0], length);
    } else if (distance >= 8) {
        size_t i = 0;
        for (; i + 8 <= length; i += 8) memcpy(o + i, from + i, 8);
        for (; i < length; i++) o[i] = from[i];
    } else {
        for (size_t i = 0; i < length; i++) o[i] = from[i];
    }
}

int64_t ArcDecompress(const uint8_t* in, size_t inLength, uint8_t* out, size_t outCapacity)
{
    if (in == nullptr || inLength < (size_t)kArcBlockHeadSize) {
        gArcError = "compressed block shorter than its head";
        return -1;
    }
    uint32_t size = ArcLe32(in);
    uint32_t packedSize = ArcLe32(in + 4);
    uint8_t esc = in[8];
    if (packedSize < (uint32_t)kArcBlockHeadSize || packedSize > inLength) {
        gArcError = "compressed block size outside its data";
        return -1;
    }
    if (out == nullptr) return size;
    if (size > outCapacity) {
        gArcError = "compressed block larger than its buffer";
        return -1;
    }
    const uint8_t* p = in + kArcBlockHeadSize;
    const uint8_t* end = in + packedSize;
    uint8_t* o = out;
    uint8_t* outEnd = out + size;
    while (p < end) {
        // A run of literals up to the next escape byte.
        const uint8_t* stop = (const uint8_t*)memchr(p, esc, (size_t)(end - p));
        size_t literals = (size_t)((stop != nullptr ? stop : end) - p);
        if (literals > (size_t)(outEnd - o)) goto overrun;
        memcpy(o, p, literals);
        o += literals;
        p += literals;
        if (p == end) break;
        p++;   // the escape byte
        if (p == end) goto truncated;
        uint8_t k = *p++;
        if (k == esc) {
            if (o == outEnd) goto overrun;
            *o++ = esc;
            continue;
        }
        unsigned code = k > esc ? k - 1u : k;
        size_t length = code >> 3;
        if (code & 4) {
            if (p == end) goto truncated;
            length |= (size_t)*p++ << 5;
        }
        size_t distance;
        switch (code & 3) {
        case 0:
            if (end - p < 1) goto truncated;
            distance = p[0];
            p += 1;
            break;
        case 1:
            if (end - p < 2) goto truncated;
            distance = (size_t)p[0] | (size_t)p[1] << 8;
            p += 2;
            break;
        case 2:
            if (end - p < 3) goto truncated;
            distance = (size_t)p[0] | (size_t)p[1] << 8 | (size_t)p[2] << 16;
            p += 3;
            break;
        default:
            gArcError = "compressed block with distance kind 3";
            return -1;
        }
        length += 4;
        distance += 1;
        if (distance > (size_t)(o - out)) {
            gArcError = "compressed block reaches before its start";
            return -1;
        }
        if (length > (size_t)(outEnd - o)) goto overrun;
        CopyMatch(o, distance, length);
        o += length;
    }
    if (o != outEnd) {
        gArcError = "compressed block decodes shorter than its size";
        return -1;
    }
    return size;
truncated:
    gArcError = "compressed block ends inside a code";
    return -1;
overrun:
    gArcError = "compressed block decodes longer than its size";
    return -1;
}
