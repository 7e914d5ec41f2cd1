#pragma once
// What sends the bytes of an encoded frame on the game connection, unchanged.
#include <string>

namespace framework {

class NetSender {
public:
    virtual ~NetSender() = default;
    virtual void send(const std::string& bytes) = 0;
};

}  // namespace framework
