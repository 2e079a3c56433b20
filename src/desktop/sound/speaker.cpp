/*
 * Plays each channel through a voice of its own, made when the channel is first used. Short sounds
 * are decoded whole into one OpenAL buffer per path, which is kept and shared by the voices. A
 * stream instead passes its file through a small ring of buffers that feedStreams refills as they
 * are played. All of this needs the OpenAL context that speakerOn makes current, so the destructor
 * takes voices, sounds and context down in that order.
 */
#include "desktop/sound/speaker.h"

#include "desktop/sound/sound_file.h"
#include "engine/log.h"
#include "engine/platform/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace tesk {
namespace {

// Six periods of 250 ms are 1.5 seconds of sound in hand.
constexpr int buffersPerStream = 6; // each of one feed period

void fillBuffer(ALuint buffer, const SoundFile& file, const std::vector<std::int16_t>& samples)
{
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)),
                 file.rate());
}

ALint query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// One channel: an OpenAL source and, while it streams, the file that feeds it.
class Voice {
public:
    Voice()
    {
        alGenSources(1, &source_);
        alGenBuffers(buffersPerStream, buffers_.data());
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // stereo as it was mixed
    }
    Voice(const Voice&) = delete;
    ~Voice()
    {
        alDeleteSources(1, &source_);
        alDeleteBuffers(buffersPerStream, buffers_.data());
    }

    void playSound(ALuint sound, int repeats)
    {
        // Without this the new sound would queue up behind whatever the source still holds.
        stop();
        // Looping repeats the whole queue, so an endless sound is queued just once. Otherwise a
        // repeat count of 2 queues the same buffer three times, and a negative one still gives a
        // single playing.
        alSourcei(source_, AL_LOOPING, repeats == Audio::forever);
        for (int i = 0; i <= std::max(repeats, 0); ++i)
            alSourceQueueBuffers(source_, 1, &sound);
        alSourcePlay(source_);
    }

    void playStream(const std::string& file, int repeats)
    {
        stop();
        stream_.emplace(file);
        repeats_ = repeats;
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        // A file shorter than the ring ends the stream part of the way through. The calls left
        // then do nothing, and what is queued plays out.
        for (ALuint buffer : buffers_)
            queueMore(buffer);
        alSourcePlay(source_);
    }

    void stop()
    {
        alSourceStop(source_);
        // Takes every buffer off the queue, which OpenAL allows only once the source has stopped.
        // After that the stream's buffers can be filled again.
        alSourcei(source_, AL_BUFFER, AL_NONE);
        stream_.reset();
    }

    // Swaps played buffers for fresh ones. Once the file is used up there is no stream, and the
    // source plays its last buffers without further help.
    void feed()
    {
        if (!stream_)
            return;
        // Asked first: were it to run dry after this, playing again would repeat what is still queued.
        const bool ranDry = query(source_, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = query(source_, AL_BUFFERS_PROCESSED); played > 0 && stream_; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            queueMore(buffer);
        }
        // A source that has run dry stays stopped even when more is queued, so it has to be
        // started again.
        if (ranDry && stream_)
            alSourcePlay(source_);
    }

    void setGain(double gain) { alSourcef(source_, AL_GAIN, float(gain)); }
    // Tells whether the file may still have something to queue. The end of a stream can be heard
    // for a while after this turns false.
    bool isStreaming() const { return stream_.has_value(); }

private:
    // The file's beginning is queued straight after its end, so a loop has no gap.
    void queueMore(ALuint buffer)
    {
        if (!stream_)
            return;
        // At 44100 Hz this is 11025 frames. The last piece of a file may be shorter and is queued
        // as it is; the next call then reads nothing and goes on to the repeat.
        const long frames = stream_->rate() * Speaker::feedPeriod.count() / 1000;
        auto samples = stream_->read(frames);
        if (samples.empty() && repeats_ != 0) {
            // The comparison counts as 1 or 0, so an endless stream is never counted down.
            repeats_ -= repeats_ != Audio::forever;
            stream_->rewind();
            samples = stream_->read(frames);
        }
        // Still empty after a rewind means that the file has no frames at all. Ending here keeps
        // an unreadable file from being rewound forever.
        if (samples.empty())
            return stream_.reset();
        fillBuffer(buffer, *stream_, samples);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    ALuint source_ = 0;
    std::array<ALuint, buffersPerStream> buffers_{};
    std::optional<SoundFile> stream_;
    int repeats_ = 0;
};

} // namespace

// Members are destroyed from the last to the first, so the context goes before the device it was
// made on.
struct Speaker::Output {
    Owned<ALCdevice, alcCloseDevice> device;
    Owned<ALCcontext, alcDestroyContext> context;
    std::map<std::string, ALuint> sounds;
    std::map<int, Voice> voices;

    // Takes ownership of the device, which may be null. Each failure ends in the same log line,
    // and the output closes whatever had been opened.
    static std::unique_ptr<Speaker> speakerOn(ALCdevice* device, const ALCint* attributes)
    {
        auto output = std::make_unique<Output>();
        output->device.reset(device);
        output->context.reset(device ? alcCreateContext(device, attributes) : nullptr);
        if (output->context && alcMakeContextCurrent(output->context.get()))
            return std::unique_ptr<Speaker>(new Speaker(std::move(output)));
        log("No sound device: playing in silence");
        return nullptr;
    }

    ALuint sound(const std::string& path)
    {
        // An unreadable file gets an entry as well, with an empty buffer, so it is tried and
        // logged only once.
        const auto [entry, isNew] = sounds.try_emplace(path);
        if (isNew) {
            SoundFile file(path);
            alGenBuffers(1, &entry->second);
            fillBuffer(entry->second, file, file.read(file.frames()));
        }
        return entry->second;
    }
};

std::unique_ptr<Speaker> Speaker::open()
{
    // Names and values alternate, and a zero ends the list.
    constexpr std::array attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Output::speakerOn(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<Speaker> Speaker::openLoopback()
{
    // The format has to match what render hands over: two floats for each frame.
    constexpr std::array attributes{ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    loopbackRate,
                                    0};
    return Output::speakerOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

Speaker::Speaker(std::unique_ptr<Output> output) : output_(std::move(output)) {}

Speaker::~Speaker()
{
    // Sources go first, since OpenAL refuses to delete a buffer that is still queued on one.
    output_->voices.clear();
    for (const auto& [file, sound] : output_->sounds)
        alDeleteBuffers(1, &sound);
    // A context must not be current when it is destroyed, which happens next as the output goes.
    alcMakeContextCurrent(nullptr);
}

void Speaker::preload(const std::string& file)
{
    output_->sound(file);
}

void Speaker::playSound(int channel, const std::string& file, int repeats)
{
    output_->voices[channel].playSound(output_->sound(file), repeats);
}

void Speaker::playStream(int channel, const std::string& file, int repeats)
{
    output_->voices[channel].playStream(file, repeats);
}

void Speaker::stop(int channel)
{
    output_->voices[channel].stop();
}

void Speaker::setGain(int channel, double gain)
{
    output_->voices[channel].setGain(gain);
}

void Speaker::feedStreams()
{
    for (auto& [channel, voice] : output_->voices)
        voice.feed();
}

bool Speaker::isStreaming() const
{
    return std::ranges::any_of(output_->voices, [](const auto& pair) { return pair.second.isStreaming(); });
}

// Halts the device as a whole, so no voice has to remember where it was.
void Speaker::setPaused(bool paused)
{
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device.get());
}

void Speaker::render(long frames, std::vector<float>& samples)
{
    const std::size_t start = samples.size();
    // 100 frames add 200 floats. The address is taken only afterwards, because growing may move
    // the samples.
    samples.resize(start + 2 * std::size_t(frames));
    alcRenderSamplesSOFT(output_->device.get(), samples.data() + start, ALCsizei(frames));
}

} // namespace tesk
