#pragma once
// The growable byte string in which network frames are built and parsed.
// Numbers are unsigned and big-endian. A buffer is either filled by writes and
// taken whole with toString, or filled once with writeBytes and read from its
// start.
//
// Received bytes come from the network, so a read past the last byte is not
// trusted to the caller: it returns what is there (or 0 for a number that does
// not fit) and marks the buffer as overrun, so the caller can drop the frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ByteArray {
public:
    uint8_t readByte();
    uint16_t readShort();
    uint32_t readInt();
    // The next count bytes, fewer when the buffer ends first.
    std::string readBytes(std::size_t count);
    // Every byte from the read position to the end.
    std::string readBytes();

    void writeByte(uint8_t value);
    void writeShort(uint16_t value);
    void writeInt(uint32_t value);
    void writeBytes(std::string_view bytes);

    std::size_t getLength() const { return _buffer.size(); }
    std::size_t position() const { return _position; }
    std::size_t bytesAvailable() const { return _buffer.size() - _position; }
    // True once a read has asked for more bytes than were left.
    bool overrun() const { return _overrun; }
    const std::string& toString() const { return _buffer; }

private:
    // Takes n bytes for a number; false (and the buffer marked) when fewer are left.
    bool take(std::size_t n);

    std::string _buffer;
    std::size_t _position = 0;
    bool _overrun = false;
};

}  // namespace game
