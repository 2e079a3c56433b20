/*
 * Decodes a sound file through libsndfile and hands it out in chunks, keeping its place between
 * reads.
 */
#include "desktop/sound/sound_file.h"

#include "engine/log.h"

#include <algorithm>

namespace tesk {

SoundFile::SoundFile(const std::string& file) : file_(sf_open(file.c_str(), SFM_READ, &info_))
{
    if (file_ && info_.channels <= 2)
        return;
    log("Could not read {}: {}", file, file_ ? "more than two channels" : sf_strerror(nullptr));
    file_.reset();
    info_ = {};
    // Both stay at one, not zero, because the length is divided by the rate.
    info_.channels = info_.samplerate = 1;
}

std::vector<std::int16_t> SoundFile::read(long frames)
{
    if (!file_)
        return {};
    // A decoded MP3 can overshoot full scale, which the library's own conversion would wrap around.
    std::vector<float> decoded(std::size_t(frames * info_.channels));
    // The frame count that comes back sizes the result, two samples for each. For a mono file,
    // samples 0 and 1 both come from decoded[0].
    std::vector<std::int16_t> samples(std::size_t(2 * sf_readf_float(file_.get(), decoded.data(), frames)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            std::int16_t(std::clamp(decoded[info_.channels == 2 ? i : i / 2], -1.0f, 1.0f) * INT16_MAX);
    return samples;
}

void SoundFile::rewind()
{
    if (file_)
        sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace tesk
