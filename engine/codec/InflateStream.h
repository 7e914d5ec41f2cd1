#pragma once
// A zlib or gzip stream inflated a piece at a time, for callers that read
// the output only as far as they need it and spread the work over several
// frames. The compressed input is given whole at construction and must
// outlive the stream.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine::codec {

class InflateStream {
public:
    explicit InflateStream(std::string_view compressed);
    ~InflateStream();
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    // Appends at most `maxBytes` more output to `out` and returns how many it
    // appended: 0 only once the stream has finished or failed (or for 0 asked).
    std::size_t read(std::string& out, std::size_t maxBytes);
    // The stream ended whole, with no input after its end.
    bool finished() const { return _state == State::Finished; }
    // The input is no valid stream, is cut short, or has bytes after its end.
    bool failed() const { return _state == State::Failed; }

private:
    enum class State { Running, Finished, Failed };
    struct Zlib;

    std::unique_ptr<Zlib> _zlib;
    std::string_view _input;
    State _state = State::Running;
};

}  // namespace engine::codec
