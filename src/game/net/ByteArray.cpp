/*
 * Appends big-endian numbers and raw bytes to a string and reads them back from a moving position.
 */
#include "game/net/ByteArray.h"

namespace game {

bool ByteArray::take(std::size_t n) {
    if (bytesAvailable() >= n) return true;
    // Skips the remainder, so later number reads fail too: readInt with three bytes left returns 0
    // and leaves none.
    _position = _buffer.size();
    _overrun = true;
    return false;
}

uint8_t ByteArray::readByte() {
    if (!take(1)) return 0;
    return static_cast<uint8_t>(_buffer[_position++]);
}

uint16_t ByteArray::readShort() {
    if (!take(2)) return 0;
    // The high byte is read in its own statement because the operands of | have no fixed
    // evaluation order. Bytes 01 02 give 0x0102, or 258.
    uint16_t high = readByte();
    return static_cast<uint16_t>(high << 8 | readByte());
}

uint32_t ByteArray::readInt() {
    // Checking all four bytes first keeps the two halves from failing midway.
    if (!take(4)) return 0;
    uint32_t high = readShort();
    return high << 16 | readShort();
}

std::string ByteArray::readBytes(std::size_t count) {
    if (count > bytesAvailable()) {
        _overrun = true;
        count = bytesAvailable();
    }
    std::string out = _buffer.substr(_position, count);
    _position += count;
    return out;
}

std::string ByteArray::readBytes() { return readBytes(bytesAvailable()); }

void ByteArray::writeByte(uint8_t value) { _buffer.push_back(static_cast<char>(value)); }

void ByteArray::writeShort(uint16_t value) {
    writeByte(static_cast<uint8_t>(value >> 8));
    writeByte(static_cast<uint8_t>(value & 0xFF));
}

void ByteArray::writeInt(uint32_t value) {
    writeShort(static_cast<uint16_t>(value >> 16));
    writeShort(static_cast<uint16_t>(value & 0xFFFF));
}

void ByteArray::writeBytes(std::string_view bytes) { _buffer.append(bytes); }

}  // namespace game
