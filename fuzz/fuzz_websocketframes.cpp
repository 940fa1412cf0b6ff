// Random bytes from a server on the client's WebSocket: the frame reader must never crash, must hand
// out nothing a server may not send (text that is not UTF-8, a message over the limit, an oversized
// control frame), must stop for good at a fault, and must read the same whether the bytes arrive at
// once or in pieces. What a client writes must carry its payload intact under the mask.
#include "protocol/Utf8.h"
#include "protocol/WebSocketFrames.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace protocol::websocket;

constexpr std::size_t maxMessage = 512;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Reading
{
    std::vector<Received> received;
    std::uint16_t fault = 0;
};

void drain(FrameReader &reader, Reading &reading)
{
    while (auto next = reader.next()) {
        const bool control
            = next->kind == Opcode::close || next->kind == Opcode::ping || next->kind == Opcode::pong;
        require(control || next->kind == Opcode::text || next->kind == Opcode::binary);
        require(next->payload.size() <= (control ? 125 : maxMessage));
        require(next->kind != Opcode::text || protocol::utf8::isValid(next->payload));
        reading.received.push_back(std::move(*next));
    }
    if (reader.fault()) {
        // Stopped for good.
        reader.append("\x81\x01x");
        require(!reader.next());
    }
    reading.fault = reader.fault();
}

Reading readInPieces(std::string_view bytes, std::size_t piece)
{
    FrameReader reader(maxMessage);
    Reading reading;
    for (std::size_t at = 0; at < bytes.size() && !reading.fault; at += piece) {
        reader.append(bytes.substr(at, piece));
        drain(reader, reading);
    }
    return reading;
}

std::string unmasked(const std::string &frame)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(frame.data());
    require(frame.size() >= 6 && (bytes[1] & 0x80));
    std::size_t at = 2;
    if ((bytes[1] & 0x7F) == 126)
        at = 4;
    else if ((bytes[1] & 0x7F) == 127)
        at = 10;
    std::string payload = frame.substr(at + 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(payload[i] ^ bytes[at + i % 4]);
    return payload;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the size of the pieces; the rest is what the server sent.
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const Reading whole = readInPieces(bytes, bytes.size() + 1);
    const Reading pieces = readInPieces(bytes, piece);
    require(whole.fault == pieces.fault && whole.received.size() == pieces.received.size());
    for (std::size_t i = 0; i < whole.received.size(); ++i) {
        require(whole.received[i].kind == pieces.received[i].kind);
        require(whole.received[i].payload == pieces.received[i].payload);
        const std::string frame
            = clientFrame(whole.received[i].kind, whole.received[i].payload, 0x5A3C9F17u + i);
        require(unmasked(frame) == whole.received[i].payload);
    }
    return 0;
}
