// The kit's sound operations: sounds are handles over the mixer's sounds. Files are read whole on
// the game thread through the stream table; the audio thread only ever sees memory.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "handles.h"
#include "kit.h"
#include "log.h"
#include "mixer.h"
#include "recorder.h"
#include "stream.h"

namespace {

constexpr int kMaxVoices = 64;
constexpr int kPlayLooped = 3;

void ReleaseSound(int, void* object)
{
    KitMixer().Remove(static_cast<MixSound*>(object));
}

MixSound* Sound(int handle)
{
    return HandleGetAs<MixSound>(handle, HandleKind::Sound);
}

// Applies op to a live sound; -1 when the handle is not one.
template <class Op> int OnSound(int handle, Op op)
{
    MixSound* s = Sound(handle);
    if (!s) return -1;
    return op(s);
}

}  // namespace

// voices: how many plays of the sound may overlap. handle: -1 for a new handle (the only form the
// game uses; any other value also makes a new one, as handles are never reused).
int SndLoad(const char* path, int voices, int handle)
{
    KitRecord("SndLoad", handle, {double(voices)}, path);
    if (!path) return -1;
    std::vector<uint8_t> bytes;
    if (!StreamReadWholeFile(path, &bytes)) return -1;   // logged by the file layer
    auto data = std::make_shared<SoundData>();
    std::string why;
    if (!DecodeSound(std::move(bytes), data.get(), &why)) {
        KitLog("右記のＷＡＶファイルのセットアップに失敗しました：%s \n", path);
        KitLog("(%s: %s)", path, why.c_str());
        return -1;
    }
    if (!why.empty()) KitLog("%s: %s", path, why.c_str());
    HandleSetReleaseHook(HandleKind::Sound, ReleaseSound);   // deleting a sound stops it
    std::shared_ptr<MixSound> sound = MakeMixSound(std::move(data), std::clamp(voices, 1, kMaxVoices));
    const int h = HandleCreate(HandleKind::Sound, sound);
    if (h > 0) KitMixer().Add(sound.get());
    return h > 0 ? h : -1;
}

// type 3 loops, any other type plays once. fromStart: every play starts from the beginning.
int SndPlay(int handle, int type, int fromStart)
{
    KitRecord("SndPlay", handle, {double(type), double(fromStart)});
    return OnSound(handle, [&](MixSound* s) { return KitMixer().Play(s, type == kPlayLooped); });
}

int SndStop(int handle)
{
    KitRecord("SndStop", handle, {});
    return OnSound(handle, [](MixSound* s) { KitMixer().Stop(s); return 0; });
}

int SndSetVolume(int volume, int handle)
{
    KitRecord("SndSetVolume", handle, {double(volume)});
    return OnSound(handle, [&](MixSound* s) { KitMixer().SetVolume(s, volume); return 0; });
}

int SndSetLoopPos(int ms, int handle)
{
    KitRecord("SndSetLoopPos", handle, {double(ms)});
    return OnSound(handle, [&](MixSound* s) { KitMixer().SetLoopMs(s, ms); return 0; });
}
