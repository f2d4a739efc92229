/*
 * Builds test picture files in memory. MakeTga writes the 18-byte TGA header, an optional ID field
 * and a colour map, then the pixel rows in file order, either raw or as run-length packets. Put16
 * and PutColour write every little-endian multi-byte field. MakeTgaFile only turns those bytes
 * into a string. MakeJpeg feeds interleaved samples to libjpeg's compressor, which writes into a
 * memory buffer, and copies the result out.
 */
#include "support/picture_fixtures.h"

#include <cstdlib>
#include <map>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first: 0x1234 becomes 0x34, 0x12.
void Put16(Bytes& b, int v)
{
    b.push_back(uint8_t(v & 255));
    b.push_back(uint8_t((v >> 8) & 255));
}

// Writes a colour in TGA byte order, blue first. At 15/16 bits, 0xFFFF8000 packs as 0x8000 (alpha)
// | 31<<10 | 16<<5 | 0 = 0xFE00. Any other bit count writes nothing.
void PutColour(Bytes& b, uint32_t argb, int bits)
{
    uint8_t a = argb >> 24, r = argb >> 16, g = argb >> 8, bl = argb;
    switch (bits) {
    case 15:
    case 16:
        Put16(b, (a >= 128 ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | (bl >> 3));
        break;
    case 24:
        b.insert(b.end(), {bl, g, r});
        break;
    case 32:
        b.insert(b.end(), {bl, g, r, a});
        break;
    }
}

}  // namespace

std::vector<uint8_t> MakeTga(const TgaPicture& pic, const TgaSpec& form)
{
    // The low three bits give the base type, so type 9 (run-length colour-mapped) and type 1 both
    // take base 1.
    const int base = form.type & 7;
    std::vector<uint32_t> palette;
    std::map<uint32_t, int> index;
    // The palette holds the distinct colours in first-seen order, and index maps each colour to
    // its position in it.
    if (base == 1)
        for (uint32_t p : pic.argb)
            if (!index.count(p)) {
                index[p] = int(palette.size());
                palette.push_back(p);
            }
    // The first three header bytes are the ID length, the colour-map type (1 only when mapped) and
    // the image type. They are followed by the map's first index, map length and entry size, the x
    // and y origins (both 0), width, height, depth and descriptor.
    Bytes b = {uint8_t(form.idLength), uint8_t(base == 1 ? 1 : 0), uint8_t(form.type)};
    Put16(b, base == 1 ? form.mapFirst : 0);
    Put16(b, int(palette.size()));
    b.push_back(uint8_t(base == 1 ? form.mapEntryBits : 0));
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, pic.w);
    Put16(b, pic.h);
    b.push_back(uint8_t(form.depth));
    // Descriptor: alpha bits in bits 0..3, bit 4 for right-to-left, bit 5 for top origin.
    b.push_back(uint8_t(form.alphaBits | (form.rightToLeft ? 0x10 : 0) | (form.topOrigin ? 0x20 : 0)));
    // The ID field is idLength bytes 'A', 'B', ... in turn.
    for (int i = 0; i < form.idLength; ++i) b.push_back(uint8_t('A' + i));
    for (uint32_t p : palette) PutColour(b, p, form.mapEntryBits);

    auto putPixel = [&](Bytes& out, uint32_t p) {
        if (base == 1) {
            // Indices are offset by mapFirst: with mapFirst 5, the first distinct colour is
            // written as 5.
            int i = index[p] + form.mapFirst;
            if (form.depth == 16) Put16(out, i);
            else out.push_back(uint8_t(i));
        } else if (base == 3) {
            out.push_back(uint8_t(p >> 16));
            if (form.depth == 16) out.push_back(uint8_t(p >> 24));
        } else {
            PutColour(out, p, form.depth);
        }
    };
    for (int fileRow = 0; fileRow < pic.h; ++fileRow) {
        // A bottom-origin file stores the last picture row first: with h=3, file row 0 reads
        // picture row 2.
        int y = form.topOrigin ? fileRow : pic.h - 1 - fileRow;
        std::vector<uint32_t> row;
        for (int i = 0; i < pic.w; ++i)
            row.push_back(pic.argb[size_t(y * pic.w + (form.rightToLeft ? pic.w - 1 - i : i))]);
        // Types below 9 are uncompressed and written pixel by pixel.
        if (form.type < 9) {
            for (uint32_t p : row) putPixel(b, p);
            continue;
        }
        size_t i = 0;
        while (i < row.size()) {
            // Counts repeats of row[i] up to 128, the most a packet's seven count bits (count
            // minus one) can hold.
            size_t run = 1;
            while (i + run < row.size() && run < 128 && row[i + run] == row[i]) ++run;
            if (run >= 2) {
                // A run packet is the high bit plus the count minus one, then the pixel once; five
                // equal pixels give 0x84.
                b.push_back(uint8_t(0x80 | (run - 1)));
                putPixel(b, row[i]);
                i += run;
                continue;
            }
            size_t raw = 1;
            // A raw packet grows until 128 pixels or until the next two pixels are equal, leaving
            // them to a run. The row A B C C becomes 0x01 A B, then 0x81 C.
            while (i + raw < row.size() && raw < 128 && !(i + raw + 1 < row.size() && row[i + raw] == row[i + raw + 1]))
                ++raw;
            b.push_back(uint8_t(raw - 1));
            for (size_t k = 0; k < raw; ++k) putPixel(b, row[i + k]);
            i += raw;
        }
    }
    return b;
}

std::string MakeTgaFile(const TgaPicture& picture, const TgaSpec& form)
{
    Bytes b = MakeTga(picture, form);
    return std::string(b.begin(), b.end());
}

std::vector<uint8_t> MakeJpeg(int w, int h, int components, const std::vector<uint8_t>& samples, int quality,
                              bool fullChroma)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // libjpeg's standard error manager ends the process on a fatal error instead of returning
    // here.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    // libjpeg allocates and grows mem as it writes; it is copied out and freed with free after
    // compression.
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantisation tables to baseline-compatible values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Sampling factors of 1 on every component replace the default 2x2 chroma subsampling.
    if (fullChroma)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each row starts at next_scanline * w * components: with w=10 and RGB, row 2 starts at
        // byte 60. libjpeg takes a non-const row pointer, hence the cast.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * size_t(w * components));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(mem, mem + memSize);
    free(mem);
    return out;
}
