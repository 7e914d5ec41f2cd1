/*
 * Computes MD5 with OpenSSL's EVP calls and writes it as lowercase hex. Both functions feed a
 * Digest, whose ok flag turns false at the first failed step and skips the later ones, so an empty
 * text from hex() means failure.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace engine::codec {

namespace {

struct Digest {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    // Reads ctx, so it must stay declared after it: members are initialised in declaration order.
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;

    void update(const void* data, std::size_t size) {
        ok = ok && EVP_DigestUpdate(ctx.get(), data, size) == 1;
    }

    // Finalises the context, so it is called once, after the last update.
    std::string hex() {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        ok = ok && EVP_DigestFinal_ex(ctx.get(), bytes, &size) == 1;
        static const char DIGITS[] = "0123456789abcdef";
        std::string text;
        for (unsigned int i = 0; ok && i < size; ++i) {
            // High half first: 0x3f gives '3', then 'f'.
            text += DIGITS[bytes[i] >> 4];
            text += DIGITS[bytes[i] & 15];
        }
        return text;
    }
};

}  // namespace

std::string md5Hex(std::string_view data) {
    Digest digest;
    digest.update(data.data(), data.size());
    return digest.hex();
}

std::optional<std::string> md5HexOfFile(const std::string& path) {
    std::unique_ptr<FILE, decltype(&fclose)> file(fopen(path.c_str(), "rb"), &fclose);
    if (!file) {
        return std::nullopt;
    }
    Digest digest;
    char buffer[65536];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        digest.update(buffer, got);
    }
    // fread returns 0 at the end and on an error alike.
    if (ferror(file.get())) {
        return std::nullopt;
    }
    std::string hex = digest.hex();
    if (hex.empty()) {
        return std::nullopt;
    }
    return hex;
}

}  // namespace engine::codec
