/*
 * Builds the whole WAV in memory, a 44-byte header and then the samples, and writes it in one go.
 */
#include "ToneWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace art {
namespace {

constexpr int RATE = 22050;

// Low byte first, as WAV wants; negative samples keep their two's complement bits, so -2 becomes
// fe ff.
void put16(std::vector<char>& out, int v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<int>(v & 0xffff));
    put16(out, static_cast<int>(v >> 16));
}

}  // namespace

bool writeToneWav(const std::string& path, int milliseconds, double hertz, std::string* why) {
    const int samples = RATE * std::max(1, milliseconds) / 1000;
    // About 10 ms, but at most a quarter of the tone: 100 ms gives 2205 samples and a fade of 220,
    // 1 ms gives 22 and 5.
    const int fade = std::min(samples / 4, RATE / 100);
    std::vector<char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    put32(out, 36 + samples * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, RATE);
    put32(out, RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, samples * 2);
    for (int i = 0; i < samples; ++i) {
        double envelope = 1.0;
        // Zero at both the first and the last sample.
        if (fade > 0) envelope = std::min({1.0, double(i) / fade, double(samples - 1 - i) / fade});
        double v = 0.4 * envelope * std::sin(2 * M_PI * hertz * i / RATE);
        put16(out, static_cast<int>(std::lround(v * 32767)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file && why) *why = "cannot write " + path;
    return static_cast<bool>(file);
}

}  // namespace art
