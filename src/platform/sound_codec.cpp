/*
 * Turns sound-file bytes into SoundData. WAV is parsed chunk by chunk and converted at once to
 * interleaved 16-bit samples, while Ogg Vorbis is only checked up front and its bytes are kept for
 * later decoding. DecodeSound picks the path by the first four bytes. OggDecoder hands
 * libvorbisfile a set of memory callbacks that share one MemorySource read position. Open must
 * succeed before Read or Seek return anything, and the SoundData's bytes must stay alive while the
 * decoder reads them.
 */
#include "sound_codec.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p)
{
    // Little-endian: bytes 44 AC 00 00 give 0xAC44 = 44100.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Stores the reason only when a string was given, and returns false so callers can write return
// Fail(...).
bool Fail(std::string* error, const char* why)
{
    if (error) *error = why;
    return false;
}

constexpr uint16_t kWavePcm = 1;
constexpr uint16_t kWaveExtensible = 0xFFFE;

}  // namespace

bool DecodeWav(const uint8_t* data, size_t size, SoundData* out, std::string* error)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE file");

    const uint8_t* fmt = nullptr;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    bool dataTruncated = false;
    // Chunks start after the 12-byte RIFF header; each has a 4-byte id, then a 4-byte
    // little-endian size, then its body.
    size_t off = 12;
    while (off + 8 <= size) {
        const uint8_t* chunk = data + off;
        // Held in 64 bits so the comparisons with available and the pad-byte addition cannot wrap
        // where size_t is 32 bits.
        const uint64_t chunkSize = Le32(chunk + 4);
        const size_t body = off + 8;
        const size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Sixteen bytes reach the tag, channel count, rate and bit depth at offset 14.
            if (chunkSize < 16 || available < 16) return Fail(error, "format chunk too short");
            fmt = data + body;
            // The extensible form names its sample format in a sub-format record.
            if (Le16(fmt) == kWaveExtensible && (chunkSize < 26 || available < 26))
                return Fail(error, "format chunk too short");
        } else if (std::memcmp(chunk, "data", 4) == 0 && !samples) {
            samples = data + body;
            // Clamped to the bytes actually present; the shortfall is reported as a note rather
            // than a failure.
            sampleBytes = chunkSize <= available ? size_t(chunkSize) : available;
            dataTruncated = chunkSize > available;
        }
        // A chunk claiming more than remains hides anything after it, so the scan stops here.
        if (chunkSize > available) break;
        // Odd-sized bodies carry one pad byte: a 7-byte chunk at offset 12 puts the next chunk at
        // 12 + 8 + 7 + 1 = 28.
        off = body + size_t(chunkSize) + (chunkSize & 1);
    }
    if (!fmt) return Fail(error, "no format chunk");
    if (!samples) return Fail(error, "no data chunk");

    uint16_t tag = Le16(fmt);
    // The real tag is the first two bytes of the sub-format record at offset 24, which is why 26
    // bytes were required.
    if (tag == kWaveExtensible) tag = Le16(fmt + 24);
    const int channels = Le16(fmt + 2);
    const uint32_t rate = Le32(fmt + 4);
    const int bits = Le16(fmt + 14);
    if (tag != kWavePcm) return Fail(error, "not PCM");
    if (channels != 1 && channels != 2) return Fail(error, "unsupported channel count");
    if (bits != 8 && bits != 16) return Fail(error, "unsupported sample size");
    if (rate < uint32_t(kMinSoundRate) || rate > uint32_t(kMaxSoundRate))
        return Fail(error, "unsupported sample rate");

    // Stereo 16-bit gives 4 bytes a frame; 10 sample bytes make 2 frames, and the 2 left over are
    // dropped.
    const size_t frameBytes = size_t(channels) * size_t(bits / 8);
    const size_t frames = sampleBytes / frameBytes;
    if (frames == 0) return Fail(error, "no samples");

    out->kind = SoundData::Kind::Pcm;
    out->channels = channels;
    out->rate = int(rate);
    out->frames = int64_t(frames);
    out->bytes.clear();
    out->pcm.resize(frames * size_t(channels));
    const size_t count = out->pcm.size();
    if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128: 255 becomes 127 * 256 = 32512, and 0 becomes
        // -32768.
        for (size_t i = 0; i < count; ++i) out->pcm[i] = int16_t((int(samples[i]) - 128) * 256);
    } else {
        for (size_t i = 0; i < count; ++i) out->pcm[i] = int16_t(Le16(samples + 2 * i));
    }
    // On success the string is overwritten, so no stale reason from a caller survives.
    if (error) *error = dataTruncated ? "data chunk cut short; playing what is there" : "";
    return true;
}

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis over bytes in memory.

namespace {

struct MemorySource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

// Works like fread: counts whole elements only, so a trailing partial element is left unread.
size_t MemRead(void* ptr, size_t elementSize, size_t count, void* source)
{
    MemorySource* s = static_cast<MemorySource*>(source);
    if (elementSize == 0 || count == 0) return 0;
    const size_t left = s->size - s->pos;
    size_t n = left / elementSize;
    if (n > count) n = count;
    if (n == 0) return 0;   // also for no bytes at all, whose data pointer is null
    std::memcpy(ptr, s->data + s->pos, n * elementSize);
    s->pos += n * elementSize;
    return n;
}

int MemSeek(void* source, ogg_int64_t offset, int whence)
{
    MemorySource* s = static_cast<MemorySource*>(source);
    int64_t base = 0;
    if (whence == SEEK_CUR) base = int64_t(s->pos);
    else if (whence == SEEK_END) base = int64_t(s->size);
    else if (whence != SEEK_SET) return -1;
    const int64_t target = base + offset;
    // Unlike fseek, a position past the end is refused; exactly at the end is allowed.
    if (target < 0 || target > int64_t(s->size)) return -1;
    s->pos = size_t(target);
    return 0;
}

long MemTell(void* source)
{
    return long(static_cast<MemorySource*>(source)->pos);
}

// There is no close callback, because the bytes belong to the caller and need no release.
const ov_callbacks kMemoryCallbacks = {MemRead, MemSeek, nullptr, MemTell};

}  // namespace

struct OggDecoder::Impl {
    OggVorbis_File vf{};
    MemorySource source;
    bool open = false;
    int channels = 0;
};

OggDecoder::OggDecoder() : impl_(std::make_unique<Impl>()) {}

OggDecoder::~OggDecoder()
{
    if (impl_->open) ov_clear(&impl_->vf);
}

bool OggDecoder::Open(const SoundData* data)
{
    // Reopening drops the previous stream first, so one decoder can be reused across sounds.
    if (impl_->open) {
        ov_clear(&impl_->vf);
        impl_->open = false;
    }
    if (!data || data->kind != SoundData::Kind::Ogg || data->bytes.empty()) return false;
    impl_->source = MemorySource{data->bytes.data(), data->bytes.size(), 0};
    if (ov_open_callbacks(&impl_->source, &impl_->vf, nullptr, 0, kMemoryCallbacks) != 0)
        return false;   // the library has already cleaned up
    impl_->open = true;
    impl_->channels = data->channels;
    return true;
}

int OggDecoder::Read(int16_t* out, int maxFrames)
{
    if (!impl_->open || maxFrames <= 0) return 0;
    const int channels = impl_->channels;
    // A damaged page shows up as a hole; a few in a row are skipped, more end the sound.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int link = 0;
        // The arguments ask for little-endian, 2-byte, signed samples; the length and the result
        // are in bytes, not frames.
        const long got = ov_read(&impl_->vf, reinterpret_cast<char*>(out),
                                 maxFrames * channels * 2, 0, 2, 1, &link);
        if (got == OV_HOLE) continue;
        if (got <= 0) return 0;
        const vorbis_info* info = ov_info(&impl_->vf, link);
        // A link whose channel count changes would break the caller's frame layout, so it ends the
        // sound.
        if (!info || info->channels != channels) return 0;
        // Bytes to frames: 4096 bytes of stereo gives 1024.
        return int(got / (2 * channels));
    }
    return 0;
}

bool OggDecoder::Seek(int64_t frame)
{
    return impl_->open && ov_pcm_seek(&impl_->vf, frame) == 0;
}

bool OpenOggData(std::vector<uint8_t> bytes, SoundData* out, std::string* error)
{
    // The source points into bytes, which is only moved into out after ov_clear has finished with
    // it.
    MemorySource source{bytes.data(), bytes.size(), 0};
    OggVorbis_File vf{};
    if (ov_open_callbacks(&source, &vf, nullptr, 0, kMemoryCallbacks) != 0)
        return Fail(error, "not a readable Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&vf, 0);
    const long links = ov_streams(&vf);
    const int64_t total = ov_pcm_total(&vf, -1);
    bool ok = info != nullptr;
    const char* why = "no stream information";
    // One decoder plays every link with one layout, so each link must match the first in channels
    // and rate.
    for (long i = 1; ok && i < links; ++i) {
        const vorbis_info* other = ov_info(&vf, int(i));
        if (!other || other->channels != info->channels || other->rate != info->rate) {
            ok = false;
            why = "chained streams of different formats";
        }
    }
    if (ok && info->channels != 1 && info->channels != 2) ok = false, why = "unsupported channel count";
    if (ok && (info->rate < kMinSoundRate || info->rate > kMaxSoundRate))
        ok = false, why = "unsupported sample rate";
    // A total of -1 covers all links; a negative result means the length could not be found.
    if (ok && total <= 0) ok = false, why = "no samples";
    if (ok) {
        out->kind = SoundData::Kind::Ogg;
        out->channels = info->channels;
        out->rate = int(info->rate);
        out->frames = total;
        // Nothing in out is touched unless every check passed.
        out->pcm.clear();
    }
    ov_clear(&vf);
    if (!ok) return Fail(error, why);
    out->bytes = std::move(bytes);
    if (error) error->clear();
    return true;
}

bool DecodeSound(std::vector<uint8_t> bytes, SoundData* out, std::string* error)
{
    // The signature alone picks the decoder; other bytes are refused.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return OpenOggData(std::move(bytes), out, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        return DecodeWav(bytes.data(), bytes.size(), out, error);
    return Fail(error, "unknown sound format");
}
