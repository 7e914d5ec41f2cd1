#pragma once
// A short sine tone as a 16-bit mono WAV file, faded in and out so it does
// not click; lame turns it into the MP3 the client plays.
#include <string>

namespace art {

bool writeToneWav(const std::string& path, int milliseconds, double hertz, std::string* why);

}  // namespace art
