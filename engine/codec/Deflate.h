#pragma once
// zlib deflate of whole buffers: what the client compresses itself (frames it
// sends, files it writes) and what inflate() reads back.
#include <string>
#include <string_view>

namespace engine::codec {

// The wrapper around the deflate stream: zlib's two-byte header and Adler-32,
// or gzip's header and CRC-32.
enum class DeflateWrapper { Zlib, Gzip };

// Compresses the whole of plain at the best ratio into one complete stream.
std::string deflate(std::string_view plain, DeflateWrapper wrapper = DeflateWrapper::Zlib);

}  // namespace engine::codec
