/*
 * Converts between text boards and the engine's Position or a ReferenceBoard, so tests can write
 * positions as strings and compare results as strings. positionFromText builds a Position from
 * rows of text. textOf on a Position goes through referenceOf, so both board kinds print the same
 * way.
 */
#pragma once

#include "ReferenceBoard.h"
#include "engine/Position.h"

#include <string>
#include <vector>

// Boards drawn as text, one string per row: '.' empty, 'R' player one, 'B' player two, '#' obstacle.
inline CellState cellFromChar(char ch)
{
    switch (ch) {
    case 'R':
        return CellState::player1;
    case 'B':
        return CellState::player2;
    case '#':
        return CellState::obstacle;
    // Any character other than R, B or # reads as an empty cell.
    default:
        return CellState::empty;
    }
}

inline Position positionFromText(const std::vector<std::string> &lines)
{
    // The column count comes from the first row only, so lines must hold at least one row.
    Position position(static_cast<int>(lines.size()), static_cast<int>(lines.front().size()));
    for (std::size_t r = 0; r < lines.size(); ++r)
        for (std::size_t c = 0; c < lines[r].size(); ++c)
            position.set(static_cast<long>(r), static_cast<long>(c), cellFromChar(lines[r][c]));
    return position;
}

inline ReferenceBoard referenceOf(const Position &position)
{
    ReferenceBoard ref(position.rows(), position.cols());
    for (long r = 0; r < position.rows(); ++r)
        for (long c = 0; c < position.cols(); ++c)
            ref.at(r, c) = position.at(r, c);
    return ref;
}

inline char charOf(CellState s)
{
    return s == CellState::player1 ? 'R'
        : s == CellState::player2  ? 'B'
        : s == CellState::obstacle ? '#'
                                   : '.';
}

inline std::vector<std::string> textOf(const ReferenceBoard &reference)
{
    std::vector<std::string> lines;
    for (const auto &row : reference.cells) {
        std::string line;
        for (CellState s : row)
            line += charOf(s);
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> textOf(const Position &position)
{
    // Copies the position into a ReferenceBoard first so both board kinds share one printer.
    return textOf(referenceOf(position));
}
