// Turning and flattening rectangular grids, such as the pixels of a picture. A grid is its rows from the top; a flat
// list starts with the bottom row.
#pragma once

#include "game/prelude.h"

namespace game {

template <class T>
using Grid = std::vector<std::vector<T>>;

template <class T>
std::vector<T> ConvertTo1Dimension(const Grid<T>& grid) {
    std::vector<T> flat;
    for (auto row = grid.rbegin(); row != grid.rend(); ++row) flat.insert(flat.end(), row->begin(), row->end());
    return flat;
}

template <class T>
Grid<T> ConvertTo2Dimension(const std::vector<T>& flat, int width, int height) {
    Grid<T> grid(height);
    for (int i = 0; i < width * height; ++i) grid[height - 1 - i / width].push_back(flat.at(i));
    return grid;
}

template <class T>
Grid<T> MirrorAxisY(Grid<T> grid) {
    for (std::vector<T>& row : grid) std::ranges::reverse(row);
    return grid;
}

template <class T>
Grid<T> Transposed(const Grid<T>& grid) {
    Grid<T> turned(grid.empty() ? 0 : grid[0].size());
    for (const std::vector<T>& row : grid) {
        for (size_t column = 0; column < turned.size(); ++column) turned[column].push_back(row.at(column));
    }
    return turned;
}

template <class T>
Grid<T> RotateClockWise(const Grid<T>& grid) {
    return MirrorAxisY(Transposed(grid));
}

template <class T>
Grid<T> RotateCounterClockWise(const Grid<T>& grid) {
    return Transposed(MirrorAxisY(grid));
}

}  // namespace game
