/*
 * Encodes and decodes Base64 through OpenSSL's EVP block functions, with the strict checks on the
 * text made here before decoding. Both directions work in pieces and append to one string; an
 * empty input gives an empty string.
 */
#include "engine/codec/Base64.h"

#include <openssl/evp.h>

namespace engine::codec {

namespace {

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The block functions take int lengths; larger inputs go through in pieces
// whose sizes keep the four-character grouping.
constexpr std::size_t PIECE = 3u << 28;

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4 + 1);
    for (std::size_t at = 0; at < bytes.size(); at += PIECE) {
        std::string_view piece = bytes.substr(at, PIECE);
        std::size_t start = text.size();
        // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 4 input bytes need 8
        // characters + 1. The resize after the call cuts it off.
        text.resize(start + (piece.size() + 2) / 3 * 4 + 1);
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                      reinterpret_cast<const unsigned char*>(piece.data()),
                                      static_cast<int>(piece.size()));
        text.resize(start + static_cast<std::size_t>(written));
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // With the trailing padding left out, an '=' anywhere earlier fails here, as do spaces and
    // line breaks, which EVP_DecodeBlock can skip at the ends.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!inAlphabet(text[i])) {
            return std::nullopt;
        }
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += PIECE / 3 * 4) {
        std::string_view piece = text.substr(at, PIECE / 3 * 4);
        std::size_t start = bytes.size();
        bytes.resize(start + piece.size() / 4 * 3);
        int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + start),
                                      reinterpret_cast<const unsigned char*>(piece.data()),
                                      static_cast<int>(piece.size()));
        if (written < 0) {
            return std::nullopt;
        }
        bytes.resize(start + static_cast<std::size_t>(written));
    }
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3 bytes, and cutting 2 leaves
    // "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine::codec
