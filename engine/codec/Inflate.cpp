#include "engine/codec/Inflate.h"

#include <zlib.h>

#include <algorithm>

namespace engine::codec {

std::optional<std::string> inflate(std::string_view compressed, std::size_t maxOutput) {
    z_stream stream{};
    // 15 + 32: the largest window, and the zlib or gzip header detected.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    std::size_t inputLeft = compressed.size();
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            // avail_in is 32 bits wide; feed very large inputs in pieces.
            uInt piece = static_cast<uInt>(std::min<std::size_t>(inputLeft, 1u << 30));
            stream.avail_in = piece;
            inputLeft -= piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = ::inflate(&stream, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - stream.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;
        }
        if (produced > maxOutput - out.size()) {
            rc = Z_BUF_ERROR;
            break;
        }
        out.append(chunk, produced);
        if (rc == Z_OK && produced == 0 && stream.avail_in == 0 && inputLeft == 0) {
            rc = Z_BUF_ERROR;  // the stream ended early
        }
    }
    bool whole = rc == Z_STREAM_END && stream.avail_in == 0 && inputLeft == 0;
    inflateEnd(&stream);
    if (!whole) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::codec
