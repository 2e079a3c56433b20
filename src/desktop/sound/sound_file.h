// Reads a WAV or MP3 file as 16-bit stereo. A mono file sounds at its full level on both sides.
#pragma once

#include "desktop/owned.h"
#include "engine/time.h"

#include <sndfile.h>

#include <string>
#include <vector>

namespace tesk {

class SoundFile {
public:
    // A file that cannot be read is logged, and has no frames.
    explicit SoundFile(const std::string& file);

    int rate() const { return info_.samplerate; }
    long frames() const { return info_.frames; }
    Ms length() const { return Ms(frames() * 1000 / rate()); }

    // The next frames with left and right interleaved; fewer at the end of the file.
    std::vector<std::int16_t> read(long frames);
    void rewind();

private:
    SF_INFO info_{};
    Owned<SNDFILE, sf_close> file_;
};

} // namespace tesk
