#include <algorithm>
#include <map>

#include "engine/audio/audio.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kBytesPerSample = 2;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t(uint8_t(bytes[i])) << (8 * i);
    return value;
}

// Fills in the clip from the chunks of a WAV file; false unless it holds 16-bit mono or stereo samples.
bool ReadWave(std::string_view file, AudioClip& clip) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8, kFormatSize = 16;
    if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return false;

    bool isPlayable = false;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const std::string_view body = file.substr(at + kChunkHeader, LittleEndian(file.substr(at + 4, 4)));
        if (id == "fmt " && body.size() >= kFormatSize) {
            clip.channels = int(LittleEndian(body.substr(2, 2)));
            clip.sampleRate = int(LittleEndian(body.substr(4, 4)));
            isPlayable = LittleEndian(body.substr(0, 2)) == 1 && LittleEndian(body.substr(14, 2)) == 16 &&
                         (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0;
        } else if (id == "data" && isPlayable) {
            const size_t frameSize = size_t(kBytesPerSample) * clip.channels;
            const size_t frames = body.size() / frameSize;
            clip.dataOffset = at + kChunkHeader;
            clip.dataSize = frames * frameSize;
            clip.seconds = float(frames) / float(clip.sampleRate);
            return frames > 0;
        }
        at += kChunkHeader + body.size() + body.size() % 2;
    }
    return false;
}

std::span<const AudioClip> VariantsOf(std::string_view name) {
    static std::map<std::string, std::vector<AudioClip>, std::less<>> sounds;
    if (const auto known = sounds.find(name); known != sounds.end()) return known->second;

    std::vector<AudioClip>& variants = sounds[std::string(name)];
    for (int number = 1;; ++number) {
        AudioClip clip{number == 1 ? std::string(name) : fmt::format("{}.{}", name, number)};
        const std::optional<std::string> file = ReadContentFile("sounds/" + clip.name + ".wav");
        if (!file) return variants;
        if (ReadWave(*file, clip)) {
            variants.push_back(std::move(clip));
        } else {
            LogError("sounds/{}.wav: expected 16-bit mono or stereo samples", clip.name);
        }
    }
}

}  // namespace

Sound Sound::Load(std::string_view name) {
    Sound sound;
    sound.variants_ = VariantsOf(name);
    if (!sound) LogError("There is no sound \"{}\"", name);
    return sound;
}

bool Sound::Contains(const AudioClip* clip) const {
    return std::ranges::any_of(variants_, [clip](const AudioClip& variant) { return &variant == clip; });
}

const AudioClip* Sound::RandomVariant() const {
    static RandomStream chance;
    return variants_.empty() ? nullptr : &chance.Pick(variants_);
}

void ReadValue(const Source& source, Sound& field) {
    if (!source.Expect(source.value.IsString(), "the name of a sound")) return;
    const std::string& name = source.value.AsString();
    field.variants_ = name.empty() ? std::span<const AudioClip>() : VariantsOf(name);
    if (!field && !name.empty()) source.Fail(fmt::format("there is no sound \"{}\"", name));
}

}  // namespace engine
