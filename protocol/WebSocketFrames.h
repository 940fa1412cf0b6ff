#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The client's side of the WebSocket framing: reading what a server sends, writing what a client
// sends. Plain C++, so the fuzzer drives the same reader the application uses.
namespace protocol::websocket {

enum class Opcode : std::uint8_t {
    continuation = 0x0,
    text = 0x1,
    binary = 0x2,
    close = 0x8,
    ping = 0x9,
    pong = 0xA,
};

// Close codes a reader's fault calls for.
inline constexpr std::uint16_t protocolError = 1002;
inline constexpr std::uint16_t invalidText = 1007;
inline constexpr std::uint16_t messageTooBig = 1009;

// A whole message (text or binary, its fragments joined) or one control frame (close, ping, pong).
struct Received
{
    Opcode kind;
    std::string payload;
};

// Reads a server's frames from bytes as they arrive. A fault (a frame no server may send, a message
// over the limit, text that is not UTF-8) stops the reading for good; `fault` then names the close
// code to answer with. A message over the limit is refused as soon as its length is announced, so
// its payload is never buffered.
class FrameReader
{
public:
    explicit FrameReader(std::size_t maxMessageBytes);

    void append(std::string_view bytes);
    // The next message or control frame, or nothing while more bytes are needed or after a fault.
    std::optional<Received> next();
    // The close code of the fault, or 0 while there is none.
    std::uint16_t fault() const { return m_fault; }
    // Forgets everything, for a new connection.
    void reset();

private:
    std::optional<Received> failWith(std::uint16_t code);

    std::size_t m_maxMessageBytes;
    std::string m_buffer;
    std::size_t m_read = 0; // bytes of m_buffer already taken
    std::string m_message; // the fragments gathered so far
    std::optional<Opcode> m_gathering; // the kind of the fragmented message being gathered
    std::uint16_t m_fault = 0;
};

// One final frame as a client sends it: masked with `mask`, as every frame from a client must be.
std::string clientFrame(Opcode opcode, std::string_view payload, std::uint32_t mask);

} // namespace protocol::websocket
