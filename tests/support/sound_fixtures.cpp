/*
 * Builds sound files in memory for tests. MakeWav converts 16-bit samples to the requested bit
 * depth and wraps them in RIFF chunks whose sizes and fields are written little-endian by Put16
 * and Put32. MakeOgg feeds samples to libvorbis's VBR encoder in blocks and collects every Ogg
 * page it emits. MakeTone makes the interleaved sine samples that both of them take.
 */
#include "support/sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

namespace {

// Writes the low 16 bits, low byte first.
void Put16(std::vector<uint8_t>& b, int v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// Writes exactly four characters, the chunk id.
void PutTag(std::vector<uint8_t>& b, const char* tag)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

void AppendPages(ogg_stream_state* os, std::vector<uint8_t>* out, bool flush)
{
    ogg_page page;
    // Flush also emits a part-filled page, used after the headers and at the end; pageout emits
    // only full pages.
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        out->insert(out->end(), page.header, page.header + page.header_len);
        out->insert(out->end(), page.body, page.body + page.body_len);
    }
}

}  // namespace

std::vector<uint8_t> MakeWav(const WavSpec& form, const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> data;
    for (int16_t s : samples) {
        // 8-bit WAV is unsigned: -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
        if (form.bits == 8) data.push_back(uint8_t((s >> 8) + 128));
        else if (form.bits == 24) { data.push_back(0); Put16(data, s); }
        else Put16(data, s);
    }
    // The samples are taken as already interleaved: 2 channels of 16 bits give 4 bytes a frame,
    // and the byte rate is rate * 4.
    const int blockAlign = form.channels * form.bits / 8;
    std::vector<uint8_t> fmt;
    Put16(fmt, form.formatTag);
    Put16(fmt, form.channels);
    Put32(fmt, uint32_t(form.rate));
    Put32(fmt, uint32_t(form.rate * blockAlign));
    Put16(fmt, blockAlign);
    Put16(fmt, form.bits);
    // The extensible form adds a 22-byte extension: the valid bits, a channel mask of 3 and the
    // sub-format id.
    if (form.formatTag == 0xFFFE) {
        Put16(fmt, 22);
        Put16(fmt, form.bits);
        Put32(fmt, 3);
        // Sub-format: PCM.
        const uint8_t guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), guid, guid + 16);
    }
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    // An extra chunk ahead of "fmt " makes a reader skip chunks; its odd size 3 is followed by one
    // pad byte, as RIFF aligns chunks to even sizes.
    if (form.extraChunkFirst) {
        PutTag(body, "LIST");
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});   // odd size, one pad byte
    }
    PutTag(body, "fmt ");
    Put32(body, uint32_t(fmt.size()));
    body.insert(body.end(), fmt.begin(), fmt.end());
    PutTag(body, "data");
    // The data size is in bytes: 32 mono 16-bit samples give 64.
    Put32(body, uint32_t(data.size()));
    body.insert(body.end(), data.begin(), data.end());

    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    // The RIFF size counts everything after itself, starting with "WAVE".
    Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::vector<uint8_t> MakeOgg(const std::vector<int16_t>& samples, int channels, int rate, float quality)
{
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // If the encoder rejects the channels, rate or quality, an empty vector is returned.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);

    ogg_packet header, comments, codebooks;
    // The three header packets lead the stream, and the flush puts them on pages of their own
    // ahead of any audio.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    AppendPages(&os, &out, true);

    // A trailing partial frame, when the sample count is not a multiple of channels, is dropped.
    const int frames = int(samples.size()) / channels;
    const int block = 1024;
    for (int done = 0;; done += block) {
        // For example, 2500 frames go as blocks of 1024, 1024 and 452, then a pass with n=0 ends
        // the loop.
        const int n = frames - done < block ? frames - done : block;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[size_t(done + i) * size_t(channels) + size_t(c)] / 32768.0f;
        }
        // The end marker needs one more pass with n=0, even when frames is a multiple of 1024 or
        // zero: 2048 frames take three passes.
        vorbis_analysis_wrote(&vd, n > 0 ? n : 0);   // 0 marks the end
        // Drains every ready block: each is analysed and handed to the bitrate manager, and each
        // packet it releases is paged out at once.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                AppendPages(&os, &out, false);
            }
        }
        if (n <= 0) break;
    }
    // The final flush writes the last part-filled page.
    AppendPages(&os, &out, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<int16_t> MakeTone(int frames, int channels, int rate, double frequency, int amp)
{
    // Interleaved frames, with every channel of a frame holding the same value.
    std::vector<int16_t> s(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[size_t(i) * size_t(channels) + size_t(c)] =
                int16_t(std::lround(amp * std::sin(2.0 * M_PI * frequency * i / rate)));
    return s;
}
