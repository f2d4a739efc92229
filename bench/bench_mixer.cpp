// The mixer's cost on the audio thread: one second of 48 kHz stereo output.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/mixer.h"

namespace {

std::shared_ptr<const SoundData> Tone(int frames, int rate, int channels)
{
    auto d = std::make_shared<SoundData>();
    d->channels = channels;
    d->rate = rate;
    d->frames = frames;
    for (int i = 0; i < frames * channels; ++i) d->pcm.push_back(int16_t(8000 * std::sin(i * 0.05)));
    return d;
}

// Effects at 22050 Hz resampled to 48000 Hz: eight overlapping voices, looped.
void BM_MixEightEffectVoices(benchmark::State& state)
{
    Mixer mixer;
    auto sound = MakeMixSound(Tone(22050, 22050, 1), 8);
    mixer.Add(sound.get());
    for (int i = 0; i < 8; ++i) mixer.Play(sound.get(), true);
    std::vector<int16_t> out(48000 * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), 48000, 48000);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 48000);
}
BENCHMARK(BM_MixEightEffectVoices)->Unit(benchmark::kMillisecond);

}  // namespace
