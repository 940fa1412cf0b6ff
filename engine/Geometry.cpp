/*
 * Builds and caches the move tables for each board size, so every Position of that size shares one
 * Geometry by reference.
 */
#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

std::unique_ptr<Geometry> build(int rows, int cols)
{
    auto g = std::make_unique<Geometry>();
    g->rows = rows;
    g->cols = cols;
    g->cellCount = rows * cols;
    // Shifting a 64-bit 1 by 64 is undefined, so a full 64-cell board sets every bit instead; a
    // 4x3 board gets its twelve low bits.
    g->full = g->cellCount == maxCells ? ~Bits { 0 } : (Bits { 1 } << g->cellCount) - 1;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int i = g->index(row, col);
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr || dc) && g->contains(row + dr, col + dc))
                        g->neighbours[i] |= Geometry::bit(g->index(row + dr, col + dc));
            auto add = [&](const std::array<int, 2> &offset) {
                const int r = row + offset[0];
                const int c = col + offset[1];
                if (!g->contains(r, c))
                    return;
                g->targets[i][g->targetCount[i]++] = static_cast<std::uint8_t>(g->index(r, c));
                g->reach[i] |= Geometry::bit(g->index(r, c));
            };
            for (const auto &offset : cloneOffsets)
                add(offset);
            // This is recorded between the two loops, so the first cloneTargetCount targets are
            // clones and the rest are jumps.
            g->cloneTargetCount[i] = g->targetCount[i];
            for (const auto &offset : jumpOffsets)
                add(offset);
        }
    }
    return g;
}

} // namespace

const Geometry &Geometry::of(int rows, int cols)
{
    // Dividing instead of multiplying avoids overflow: 8x8 passes because 8 <= 64 / 8, while 9x8
    // is refused.
    if (rows < 0 || cols < 0 || (cols > 0 && rows > maxCells / cols))
        throw std::invalid_argument("board larger than 64 cells");
    // Built once per size and never freed, so positions can share them by pointer.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::unique_ptr<Geometry>> cache;
    const std::lock_guard lock(mutex);
    // operator[] inserts an empty slot the first time a size is requested; entries are never
    // erased, so returned references stay valid.
    auto &slot = cache[{ rows, cols }];
    if (!slot)
        slot = build(rows, cols);
    return *slot;
}
