/*
 * Bridges the codec to Qt types. Encoding turns its string into a QByteArray, and decoding hands
 * the array's bytes to it as a view. Either failure prints the codec's reason to the console and
 * yields nothing.
 */
#include "match/MessageIO.h"

#include "platform/Console.h"

std::optional<QByteArray> encodeMessage(const GameMessage &message)
{
    std::string error;
    const auto bytes = encodeMessage(message, &error);
    if (!bytes) {
        console::print(QStringLiteral("Failed to encode message:  ") + QString::fromStdString(error));
        return std::nullopt;
    }
    return QByteArray::fromStdString(*bytes);
}

std::optional<GameMessage> decodeMessage(const QByteArray &bytes)
{
    std::string error;
    // The view borrows the array's storage for this call only; size() is never negative, so the
    // cast keeps the length.
    auto message
        = decodeMessage(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &error);
    if (!message)
        console::print(QStringLiteral("Failed to decode message:  ") + QString::fromStdString(error));
    return message;
}
