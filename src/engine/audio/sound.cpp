/*
 * Finds a sound's variants by counting up file names, and learns from each WAV file where its
 * samples lie and how long they last, without keeping the samples. Load and ReadValue both use
 * VariantsOf, which looks a name up on disk once and holds the clips for the whole run. A Sound is
 * only a view of that list, so clips can be told apart by address.
 */
#include <algorithm>
#include <map>

#include "engine/audio/audio.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kBytesPerSample = 2;
// Enough for the chunks before the samples of any file that the art tool writes.
constexpr size_t kHeadBytes = 4096;

// Takes up to four bytes. The cast to uint8_t stops bytes above 127 from being sign-extended: 0x44
// 0xAC gives 0xAC44, which is 44100.
uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t(uint8_t(bytes[i])) << (8 * i);
    return value;
}

// Fills in the clip from the chunks of a WAV file of `size` bytes that begins with `head`; false unless it holds
// 16-bit mono or stereo samples, and when the head ends before the samples begin.
bool ReadWave(std::string_view head, size_t size, AudioClip& clip) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8, kFormatSize = 16;
    // The length is tested first because substr throws when it starts past the end.
    if (head.size() < kFileHeader || !head.starts_with("RIFF") || head.substr(8, 4) != "WAVE") return false;

    bool isPlayable = false;
    for (size_t at = kFileHeader; at + kChunkHeader <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const size_t declared = LittleEndian(head.substr(at + 4, 4));
        // Cut off at the end of the head, so `body` can be shorter than `declared`; the samples
        // need not be in the head at all.
        const std::string_view body = head.substr(at + kChunkHeader, declared);
        if (id == "fmt " && body.size() >= kFormatSize) {
            clip.channels = int(LittleEndian(body.substr(2, 2)));
            clip.sampleRate = int(LittleEndian(body.substr(4, 4)));
            // Format 1 is plain PCM. A "data" chunk counts only after a "fmt " chunk that passed
            // this test.
            isPlayable = LittleEndian(body.substr(0, 2)) == 1 && LittleEndian(body.substr(14, 2)) == 16 &&
                         (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0;
        } else if (id == "data" && isPlayable) {
            const size_t frameSize = size_t(kBytesPerSample) * clip.channels;
            // Bounded by the real file size, in case the chunk declares more than there is, and
            // rounded down to whole frames: 1002 bytes of stereo at 4 bytes a frame make 250
            // frames, or 1000 bytes.
            const size_t frames = std::min(declared, size - (at + kChunkHeader)) / frameSize;
            clip.dataOffset = at + kChunkHeader;
            clip.dataSize = frames * frameSize;
            clip.seconds = float(frames) / float(clip.sampleRate);
            return frames > 0;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeader + declared + declared % 2;
    }
    return false;
}

// What a clip is, from the start of its file alone when that says enough: music is megabytes long.
bool ReadClip(AudioClip& clip, const ContentFileStart& start) {
    if (ReadWave(start.bytes, start.size, clip)) return true;
    // The start was the whole file, so reading it again would change nothing.
    if (start.bytes.size() == start.size) return false;
    const std::optional<std::string> file = ReadContentFile("sounds/" + clip.name + ".wav");
    return file && ReadWave(*file, file->size(), clip);
}

std::span<const AudioClip> VariantsOf(std::string_view name) {
    static std::map<std::string, std::vector<AudioClip>, std::less<>> sounds;
    if (const auto known = sounds.find(name); known != sounds.end()) return known->second;

    // Entered before any file is looked for, so an unknown name is remembered as empty. Map
    // entries do not move, which keeps the spans handed out valid as more sounds are added.
    std::vector<AudioClip>& variants = sounds[std::string(name)];
    for (int number = 1;; ++number) {
        AudioClip clip{number == 1 ? std::string(name) : fmt::format("{}.{}", name, number)};
        const std::optional<ContentFileStart> start = ReadContentFileStart("sounds/" + clip.name + ".wav", kHeadBytes);
        // The first missing number ends the search: with "hit", "hit.2" and "hit.4", the last is
        // not found. A file that exists but cannot be played is logged and left out, and the count
        // goes on.
        if (!start) return variants;
        if (ReadClip(clip, *start)) {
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
    // Compares addresses, so a copy of a clip is not contained.
    return std::ranges::any_of(variants_, [clip](const AudioClip& variant) { return &variant == clip; });
}

const AudioClip* Sound::RandomVariant() const {
    static RandomStream chance;
    return variants_.empty() ? nullptr : &chance.Pick(variants_);
}

void ReadValue(const Source& source, Sound& field) {
    if (!source.Expect(source.value.IsString(), "the name of a sound")) return;
    const std::string& name = source.value.AsString();
    // An empty name is allowed and means no sound; only a name without playable files is an error.
    field.variants_ = name.empty() ? std::span<const AudioClip>() : VariantsOf(name);
    if (!field && !name.empty()) source.Fail(fmt::format("there is no sound \"{}\"", name));
}

}  // namespace engine
