/*
 * Moves the removal animations on by one frame, tells whether any animation or spark is still
 * live, and clears or fills whole grids and boards; each query scans all 256 cells and returns at
 * the first hit.
 */
#include "rules/board.h"

namespace kb {

void AdvanceRemovalAnimations(EffectGrids& effects) {
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      int32_t& counter = effects.RemovalAnimGrid[row][column];
      if (counter <= 0) continue;
      // A counter of 16 becomes 17 and ends here; one of 1 becomes 2 and runs on.
      if (++counter < kRemovalAnimationLastFrame) continue;
      counter = 0;
      int32_t& ring = effects.RingGrid[row][column];
      if (ring == 1 || ring == 2) ring = 0;
    }
  }
}

namespace {

// Zero or below counts as idle, as in the advance step.
bool AnyAboveZero(const CellGrid& grid) {
  for (const auto& row : grid) {
    for (const int32_t value : row) {
      if (value > 0) return true;
    }
  }
  return false;
}

}  // namespace

bool RemovalAnimationsRun(const EffectGrids& effects) {
  return AnyAboveZero(effects.RemovalAnimGrid);
}

bool SparksFly(const EffectGrids& effects) {
  return AnyAboveZero(effects.ParticleGrid);
}

void ClearMarks(MarkGrid& marks) {
  for (auto& row : marks) row.fill(0);
}

void ClearGrid(CellGrid& grid) {
  for (auto& row : grid) row.fill(0);
}

void FillBoardWith(Board& board, StoneCode code) {
  for (auto& row : board.cells) row.fill(code);
}

bool HasEmptyCell(const Board& board) {
  for (const auto& row : board.cells) {
    for (StoneCode code : row) {
      if (code == kEmpty) return true;
    }
  }
  return false;
}

// column must be 0 to 15.
bool ColumnIsEmpty(const Board& board, int32_t column) {
  for (int32_t row = 0; row < kBoardSize; ++row) {
    if (board.cells[row][column] != kEmpty) return false;
  }
  return true;
}

}  // namespace kb
