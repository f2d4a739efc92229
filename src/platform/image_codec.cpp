/*
 * Decodes TGA and JPEG pictures held in memory into a PixelBuffer of 0xAARRGGBB pixels, stored row
 * by row from the top. DecodeImage chooses a decoder from the first two bytes through
 * ImageFormatOf. DecodeTga parses the header, the colour map and the raw or run-length pixels
 * itself. DecodeJpeg drives libjpeg and turns its fatal errors, and a chosen set of warnings, into
 * a longjmp back to one cleanup point. Both decoders check the declared size with SizeAcceptable
 * and report failures through Fail. ApplyColourKey works on a buffer that has already been
 * decoded.
 */
#include "image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// Shared failure exit: it empties *out so no partly decoded picture is left behind, stores the
// reason only when error is non-null, and returns false so callers can write return Fail(...).
bool Fail(PixelBuffer* out, std::string* error, const std::string& why)
{
    *out = PixelBuffer{};
    if (error) *error = why;
    return false;
}

// why must be non-null. The 64-bit parameters hold libjpeg's unsigned sizes and TGA's 16-bit sizes
// without wrapping. For example, 5000 x 10 yields "picture too large (5000x10; at most
// 4096x4096)".
bool SizeAcceptable(int64_t w, int64_t h, std::string* why)
{
    if (w <= 0 || h <= 0) {
        *why = "empty picture";
        return false;
    }
    if (w > kMaxImageSide || h > kMaxImageSide) {
        char text[128];
        snprintf(text, sizeof text, "picture too large (%lldx%lld; at most %dx%d)", (long long)w,
                 (long long)h, kMaxImageSide, kMaxImageSide);
        *why = text;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TGA

enum class TgaFormat { TrueColour, Grey, Mapped };

// Widens a 5-bit channel to 8 bits by repeating its top bits in the low bits: 0 stays 0, 31
// becomes 255, and 16 becomes 128 | 4 = 132.
inline uint32_t Expand5(uint32_t v)
{
    return (v << 3) | (v >> 2);
}

// One true-colour pixel of 15, 16, 24 or 32 bits (also the colour-map entries). The top bit of a
// 16-bit pixel is alpha only when the header says the picture has one alpha bit.
inline uint32_t TrueColourPixel(const uint8_t* p, int depth, int alphaBits)
{
    // Bytes are little-endian blue, green, red, then alpha at 32 bits. A 16-bit value packs alpha,
    // red, green and blue as 1, 5, 5 and 5 bits from the top. Any depth other than 15, 16 or 24 is
    // read as 32, so DecodeTga validates depths before calling this.
    switch (depth) {
    case 15:
    case 16: {
        uint32_t v = uint32_t(p[0]) | (uint32_t(p[1]) << 8);
        uint32_t a = (depth == 16 && alphaBits == 1) ? ((v & 0x8000) ? 255u : 0u) : 255u;
        return (a << 24) | (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) |
               Expand5(v & 31);
    }
    case 24:
        return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    default:   // 32
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
}

// Holds the settings that turn one stored pixel into ARGB. palette holds colour-map entries that
// are already converted, and paletteFirst is the index the file gives its first entry.
struct TgaDecoder {
    TgaFormat format;
    int depth;
    int alphaBits;
    std::vector<uint32_t> palette;
    int paletteFirst;

    // The pixel stored at p; false for a colour-map index outside the map.
    bool Pixel(const uint8_t* p, uint32_t* argb) const
    {
        switch (format) {
        case TgaFormat::TrueColour:
            *argb = TrueColourPixel(p, depth, alphaBits);
            return true;
        case TgaFormat::Grey: {
            uint32_t g = p[0];
            uint32_t a = depth == 16 ? p[1] : 255u;
            *argb = (a << 24) | (g << 16) | (g << 8) | g;
            return true;
        }
        case TgaFormat::Mapped: {
            // For example, with paletteFirst 16 a stored 20 reads palette[4], and a stored 10
            // fails because it falls below the map.
            int64_t index = depth == 16 ? int64_t(p[0] | (p[1] << 8)) : int64_t(p[0]);
            index -= paletteFirst;
            if (index < 0 || index >= int64_t(palette.size())) return false;
            *argb = palette[size_t(index)];
            return true;
        }
        }
        return false;
    }
};

uint16_t Le16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error)
{
    if (!data || size < 18) return Fail(out, error, "TGA header truncated");
    const int idLength = data[0];
    const int mapType = data[1];
    const int imageType = data[2];
    const int mapFirst = Le16(data + 3);
    const int mapLength = Le16(data + 5);
    const int mapEntryBits = data[7];
    const int width = Le16(data + 12);
    const int height = Le16(data + 14);
    const int depth = data[16];
    const int descriptor = data[17];

    // Types 9 to 11 are the run-length forms of types 1 to 3: bit 3 marks compression and the low
    // bits pick the format.
    const bool rle = imageType >= 9;
    TgaDecoder dec{};
    dec.depth = depth;
    dec.alphaBits = descriptor & 15;
    switch (imageType & 7) {
    case 1:
        dec.format = TgaFormat::Mapped;
        break;
    case 2:
        dec.format = TgaFormat::TrueColour;
        break;
    case 3:
        dec.format = TgaFormat::Grey;
        break;
    default:
        return Fail(out, error, "TGA image type " + std::to_string(imageType) + " not supported");
    }
    // The switch alone would accept a type such as 17, whose low bits are 1. So the type with its
    // compression bit removed must be 1 to 3.
    if ((imageType & ~8) > 3 || mapType > 1) return Fail(out, error, "not a TGA picture");
    bool depthOk = false;
    switch (dec.format) {
    case TgaFormat::TrueColour:
        depthOk = depth == 15 || depth == 16 || depth == 24 || depth == 32;
        break;
    case TgaFormat::Grey:
        depthOk = depth == 8 || depth == 16;
        break;
    case TgaFormat::Mapped:
        // A mapped picture needs a colour map that is present and non-empty, with entries of a
        // depth TrueColourPixel reads.
        depthOk = (depth == 8 || depth == 16) && mapType == 1 && mapLength > 0 &&
                  (mapEntryBits == 15 || mapEntryBits == 16 || mapEntryBits == 24 || mapEntryBits == 32);
        break;
    }
    if (!depthOk) return Fail(out, error, "TGA pixel depth " + std::to_string(depth) + " not supported");
    std::string why;
    if (!SizeAcceptable(width, height, &why)) return Fail(out, error, "TGA " + why);

    // From here on pos never exceeds size, so no size - pos below can wrap.
    size_t pos = 18;
    if (size - pos < size_t(idLength)) return Fail(out, error, "TGA truncated");
    pos += size_t(idLength);
    // In a true-colour or grey picture the map is skipped, but its bytes must still be present.
    if (mapType == 1) {
        size_t entryBytes = size_t((mapEntryBits + 7) / 8);
        size_t mapBytes = entryBytes * size_t(mapLength);
        if (size - pos < mapBytes) return Fail(out, error, "TGA colour map truncated");
        if (dec.format == TgaFormat::Mapped) {
            dec.palette.resize(size_t(mapLength));
            for (int i = 0; i < mapLength; ++i)
                dec.palette[size_t(i)] =
                    TrueColourPixel(data + pos + size_t(i) * entryBytes, mapEntryBits, dec.alphaBits);
            dec.paletteFirst = mapFirst;
        }
        pos += mapBytes;
    }

    const size_t pixels = size_t(width) * size_t(height);
    const size_t bpp = size_t((depth + 7) / 8);
    const size_t remaining = size - pos;
    // Raw data must be all there; run-length data needs at least one packet (header and one
    // pixel) per 128 pixels. Checked before allocating, so a small file cannot ask for a huge one.
    if (!rle && remaining / bpp < pixels) return Fail(out, error, "TGA pixel data truncated");
    // For example, a 4096 x 4096 picture at 24 bits needs 16777216 / 128 = 131072 packets of 4
    // bytes. Fewer than 524288 remaining bytes therefore fails here.
    if (rle && (remaining / (bpp + 1)) * 128 < pixels) return Fail(out, error, "TGA pixel data truncated");

    out->w = width;
    out->h = height;
    out->argb.assign(pixels, 0);
    const bool topOrigin = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    // Pixels arrive in file order; k-th goes to its row and column by the origin bits.
    int col = 0, row = 0;
    // Without the top-origin bit, filling starts at the last row and moves up. After the final row
    // the pointer is not moved, so it never points outside the buffer.
    uint32_t* dstRow = out->argb.data() + size_t(topOrigin ? 0 : height - 1) * size_t(width);
    auto store = [&](uint32_t argb) {
        dstRow[rightToLeft ? width - 1 - col : col] = argb;
        if (++col == width) {
            col = 0;
            ++row;
            if (row < height) dstRow += topOrigin ? ptrdiff_t(width) : -ptrdiff_t(width);
        }
    };

    size_t done = 0;
    uint32_t argb = 0;
    while (done < pixels) {
        if (!rle) {
            if (!dec.Pixel(data + pos, &argb)) return Fail(out, error, "TGA colour index outside the map");
            pos += bpp;
            store(argb);
            ++done;
            continue;
        }
        if (size - pos < 1) return Fail(out, error, "TGA run-length data truncated");
        const int header = data[pos++];
        // The low 7 bits hold the count minus one. A header of 0x85 repeats one pixel 6 times;
        // 0x05 is followed by 6 literal pixels.
        size_t count = size_t(header & 0x7F) + 1;
        if (count > pixels - done) count = pixels - done;   // a packet may not run past the picture
        if (header & 0x80) {
            if (size - pos < bpp) return Fail(out, error, "TGA run-length data truncated");
            if (!dec.Pixel(data + pos, &argb)) return Fail(out, error, "TGA colour index outside the map");
            pos += bpp;
            for (size_t i = 0; i < count; ++i) store(argb);
        } else {
            if ((size - pos) / bpp < count) return Fail(out, error, "TGA run-length data truncated");
            for (size_t i = 0; i < count; ++i) {
                if (!dec.Pixel(data + pos, &argb)) return Fail(out, error, "TGA colour index outside the map");
                pos += bpp;
                store(argb);
            }
        }
        done += count;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// JPEG

namespace {

// mgr must stay the first member: libjpeg holds a pointer to it, and JpegErrorExit casts that
// pointer back to the whole struct to reach jump and message.
struct JpegErrorManager {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Handles libjpeg's fatal errors and the warnings JpegEmitMessage escalates. It formats the
// pending message into the buffer and jumps to the setjmp in DecodeJpeg, never returning into
// libjpeg.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->jump, 1);
}

// libjpeg only warns about damaged compressed data and goes on, filling what it could not decode
// with grey: such a picture fails. Extra bytes after the picture's data and the like stay
// warnings, as they take nothing from the picture.
void JpegEmitMessage(j_common_ptr cinfo, int level)
{
    // Levels 0 and above are trace messages and are dropped; only negative levels are warnings.
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:           // the file ends inside the picture
    case JWRN_HIT_MARKER:         // the compressed data stops early at a marker
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:        // a restart marker out of its order
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        JpegErrorExit(cinfo);
    default:
        cinfo->err->num_warnings++;
    }
}

// Replaces libjpeg's default printing to standard error, so message text reaches the caller only
// through the error string.
void JpegOutputMessage(j_common_ptr) {}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error)
{
    *out = PixelBuffer{};
    if (!data || size < 4) return Fail(out, error, "JPEG data truncated");

    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegEmitMessage;
    err.mgr.output_message = JpegOutputMessage;
    err.message[0] = '\0';
    // Nothing below keeps C++ state in this frame: libjpeg's failures jump back here, so the
    // picture lives in *out and the row buffer in libjpeg's own pool.
    if (setjmp(err.jump)) {
        // Any libjpeg call below can longjmp here. Destroying the decompressor frees libjpeg's
        // pools, including the row buffer, and Fail discards any rows already stored in *out.
        jpeg_destroy_decompress(&cinfo);
        return Fail(out, error, std::string("JPEG: ") + err.message);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // TRUE makes a stream that holds only tables an error, which ends in the setjmp branch.
    jpeg_read_header(&cinfo, TRUE);
    {
        std::string why;
        if (!SizeAcceptable(cinfo.image_width, cinfo.image_height, &why)) {
            jpeg_destroy_decompress(&cinfo);
            return Fail(out, error, "JPEG " + why);
        }
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return Fail(out, error, "JPEG colour format not supported");
    }
    // One row of output_width * 3 samples, allocated in the image pool and freed by
    // jpeg_destroy_decompress.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * 3, 1);
    out->w = int(cinfo.output_width);
    out->h = int(cinfo.output_height);
    // The picture grows row by row, so a damaged file that claims a huge size fails before
    // much memory is taken.
    while (cinfo.output_scanline < cinfo.output_height) {
        size_t y = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1) {
            jpeg_destroy_decompress(&cinfo);
            return Fail(out, error, "JPEG data ended early");
        }
        // y is read before jpeg_read_scanlines advances output_scanline, and the buffer grows by
        // exactly one row per pass.
        out->argb.resize((y + 1) * size_t(out->w));
        uint32_t* dst = out->argb.data() + y * size_t(out->w);
        const JSAMPLE* src = row[0];
        for (int x = 0; x < out->w; ++x, src += 3)
            dst[x] = 0xFF000000u | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | src[2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

const char* ImageFormatOf(const uint8_t* data, size_t size)
{
    // 0xFF 0xD8 is the JPEG start-of-image marker. Anything else, including null or one-byte data,
    // goes to the TGA decoder, which then reports its own failure.
    return data && size >= 2 && data[0] == 0xFF && data[1] == 0xD8 ? "JPEG" : "TGA";
}

bool DecodeImage(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error)
{
    if (ImageFormatOf(data, size)[0] == 'J') return DecodeJpeg(data, size, out, error);
    return DecodeTga(data, size, out, error);
}

void ApplyColourKey(PixelBuffer* image, uint32_t rgb)
{
    // Only the colour bits are compared, whatever alpha the pixel or rgb carries. A match keeps
    // its colour and gets alpha 0, so 0xFFFF00FF keyed with 0xFF00FF becomes 0x00FF00FF.
    rgb &= 0xFFFFFFu;
    for (uint32_t& p : image->argb)
        if ((p & 0xFFFFFFu) == rgb) p = rgb;
}
