// Random bytes from the network: the decoder must never crash, what it reads must survive writing and
// reading again unchanged, and a decoded move must pass the same check as on a device before it is
// played on the online board.
#include "match/protocol/MessageCodec.h"
#include "match/protocol/RemoteMoveCheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string error;
    const auto message = decodeMessage(bytes, &error);
    if (!message) {
        require(!error.empty());
        return 0;
    }

    const auto encoded = encodeMessage(*message, &error);
    require(encoded.has_value());
    const auto again = decodeMessage(*encoded, &error);
    require(again.has_value() && *again == *message);

    if (message->move) {
        const BoardBounds onlineBoard { 5, 8 };
        bool asked = false;
        remoteMoveProblem(*message->move, onlineBoard, [&](const CodableMove &move) {
            asked = true;
            return isInside(move.source, onlineBoard) && isInside(move.destination, onlineBoard);
        });
        require(!asked
            || (isInside(message->move->source, onlineBoard)
                && isInside(message->move->destination, onlineBoard)));
    }
    return 0;
}
