/*
 * Parses the frames a server sends and builds the masked frames a client sends. FrameReader keeps
 * one growing buffer with a read offset; append adds bytes, and next walks complete frames from
 * that offset. Control frames are returned at once, while data fragments are joined until a final
 * one arrives. Each header is checked before its payload is waited for. The first violation sets a
 * close code through failWith, which drops all buffered state, so later appends and calls to next
 * do nothing until reset.
 */
#include "protocol/WebSocketFrames.h"

#include "protocol/Utf8.h"

#include <utility>

namespace protocol::websocket {
namespace {

constexpr std::uint8_t finalBit = 0x80;
constexpr std::uint8_t reservedBits = 0x70;
constexpr std::uint8_t maskBit = 0x80;
constexpr std::uint8_t controlBit = 0x08;
constexpr std::uint64_t maxControlPayload = 125;

// Reads count bytes, most significant first: 0x01 0x00 gives 256.
std::uint64_t bigEndian(const unsigned char *bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

void appendBigEndian(std::string &out, std::uint64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool known(std::uint8_t opcode)
{
    // Casting any nibble to the enum is allowed because its underlying type is uint8_t; a value
    // with no case here falls through to false.
    switch (static_cast<Opcode>(opcode)) {
    case Opcode::continuation:
    case Opcode::text:
    case Opcode::binary:
    case Opcode::close:
    case Opcode::ping:
    case Opcode::pong:
        return true;
    }
    return false;
}

} // namespace

FrameReader::FrameReader(std::size_t maxMessageBytes)
    : m_maxMessageBytes(maxMessageBytes)
{ }

void FrameReader::append(std::string_view bytes)
{
    if (m_fault)
        return;
    // What was taken goes once it is most of the buffer, so reading stays linear.
    if (m_read > 0 && m_read * 2 >= m_buffer.size()) {
        m_buffer.erase(0, m_read);
        m_read = 0;
    }
    m_buffer.append(bytes);
}

void FrameReader::reset()
{
    m_buffer.clear();
    m_read = 0;
    m_message.clear();
    m_gathering.reset();
    m_fault = 0;
}

std::optional<Received> FrameReader::failWith(std::uint16_t code)
{
    m_fault = code;
    m_buffer.clear();
    m_read = 0;
    m_message.clear();
    m_gathering.reset();
    return std::nullopt;
}

std::optional<Received> FrameReader::next()
{
    while (!m_fault) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer.data()) + m_read;
        const std::size_t available = m_buffer.size() - m_read;
        // Only the two-byte base header is needed to know whether an extended length follows.
        if (available < 2)
            return std::nullopt;
        const bool final = bytes[0] & finalBit;
        const std::uint8_t opcode = bytes[0] & 0x0F;
        const bool control = opcode & controlBit;
        std::uint64_t length = bytes[1] & 0x7F;
        std::size_t header = 2;
        if (length == 126) {
            if (available < 4)
                return std::nullopt;
            length = bigEndian(bytes + 2, 2);
            header = 4;
        } else if (length == 127) {
            if (available < 10)
                return std::nullopt;
            length = bigEndian(bytes + 2, 8);
            header = 10;
        }

        // A continuation frame must follow an unfinished text or binary frame, and a new text or
        // binary frame must not start while one is being gathered.
        const bool misplaced = !control && (opcode == 0) != m_gathering.has_value();
        // Server frames must be unmasked and have no reserved bits set; control frames must be
        // final and at most 125 bytes.
        if (!known(opcode) || (bytes[0] & reservedBits) || (bytes[1] & maskBit) || misplaced
            || (control && (!final || length > maxControlPayload)))
            return failWith(protocolError);
        // Written as a subtraction so a 64-bit announced length cannot overflow a sum. With a
        // limit of 16384 and 16000 bytes gathered, a 500-byte fragment is refused with 1009.
        if (!control && length > m_maxMessageBytes - m_message.size())
            return failWith(messageTooBig);
        // Only after every check passes does the reader wait for the payload to arrive.
        if (available - header < length)
            return std::nullopt;
        std::string payload(m_buffer, m_read + header, static_cast<std::size_t>(length));
        m_read += header + static_cast<std::size_t>(length);

        // Control frames may arrive between fragments and leave the message being gathered
        // untouched.
        if (control)
            return Received { static_cast<Opcode>(opcode), std::move(payload) };
        if (opcode != 0)
            m_gathering = static_cast<Opcode>(opcode);
        m_message += payload;
        if (!final)
            continue;
        Received message { *m_gathering, std::exchange(m_message, {}) };
        m_gathering.reset();
        // UTF-8 is checked on the joined message, since a fragment boundary may split a character.
        if (message.kind == Opcode::text && !utf8::isValid(message.payload))
            return failWith(invalidText);
        return message;
    }
    return std::nullopt;
}

std::string clientFrame(Opcode opcode, std::string_view payload, std::uint32_t mask)
{
    std::string frame;
    // 14 covers the largest header: two bytes, an eight-byte length and the four-byte mask.
    frame.reserve(payload.size() + 14);
    frame.push_back(static_cast<char>(finalBit | static_cast<std::uint8_t>(opcode)));
    const std::size_t size = payload.size();
    if (size < 126) {
        frame.push_back(static_cast<char>(maskBit | size));
    } else if (size <= 0xFFFF) {
        frame.push_back(static_cast<char>(maskBit | 126));
        appendBigEndian(frame, size, 2);
    } else {
        frame.push_back(static_cast<char>(maskBit | 127));
        appendBigEndian(frame, size, 8);
    }
    appendBigEndian(frame, mask, 4);
    const std::size_t start = frame.size();
    frame.append(payload);
    for (std::size_t i = 0; i < size; ++i)
        frame[start + i] = static_cast<char>(frame[start + i] ^ ((mask >> (8 * (3 - i % 4))) & 0xFF));
    return frame;
}

} // namespace protocol::websocket
