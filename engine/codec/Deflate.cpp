#include "engine/codec/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace engine::codec {

std::string deflate(std::string_view plain, DeflateWrapper wrapper) {
    z_stream stream{};
    // 15: the largest window; + 16 asks zlib for the gzip wrapper instead of its own.
    const int windowBits = wrapper == DeflateWrapper::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    std::size_t inputLeft = plain.size();
    char chunk[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            // avail_in is 32 bits wide; feed very large inputs in pieces.
            uInt piece = static_cast<uInt>(std::min<std::size_t>(inputLeft, 1u << 30));
            stream.avail_in = piece;
            inputLeft -= piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = ::deflate(&stream, inputLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace engine::codec
