#pragma once

#include <memory>
#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Points of interest sorted into square cells on the ground, x and z from 0 on. It follows a
/// reference transform (the hero) and keeps the 3 × 3 block of cells around the one it stands in;
/// when it crosses into another cell, the elements of the cells that join the block are reported
/// entered and those of the cells that drop out left. Main thread only.
///
/// A report may add, clean or reallocate cells: the reports of one move are taken first and then
/// made. An error thrown by the callback ends that move's reports.
class GMEntityNGridComponent : public Component {
 public:
  struct CellElement {
    Vector2 pos;
    int id = 0;
  };

  class NGridCell {
   public:
    int x = 0;
    int y = 0;
    /// Null until the first element or clean.
    std::shared_ptr<std::vector<CellElement>> elements;
    std::string ToString() const;
  };
  using Cell = std::shared_ptr<NGridCell>;

  /// The transform followed; none stands at (-1, -1, -1).
  Handle<Transform> referenceTarget() const { return m_ReferenceTarget; }
  void set_referenceTarget(Handle<Transform> target) { m_ReferenceTarget = target; }
  bool drawGizom = false;
  int totalSize = 500;
  Callback<void(int, bool)> onChangeEvent;

  int cellSize() const { return m_CellSize; }
  void set_cellSize(int size) { m_CellSize = size; }
  int rowCount() const { return m_RowCount; }

  /// Every cell of a grid is made ahead: the default grid has 6,400.
  static constexpr int c_MaxCells = 1 << 20;
  /// Rebuilds the cells, all empty. Ids keep counting; the old block is reported left at the next
  /// step, as its cells are no longer found. A grid of more cells than `c_MaxCells` is an error.
  void Alloc(int totalSize);
  /// The new element's id, or -1 outside the grid. Nothing is reported.
  int AddElement(float x, float y);
  /// Empties the cell of the point; nothing outside the grid.
  void CleanElement(float x, float y);
  /// Empties every cell and forgets the block, without reports.
  void Clear();

  /// Null outside the grid.
  Cell GetCellByAxis(int x, int y) const;
  int GetIndexByAxis(int x, int y) const;
  std::tuple<int, int> GetAxisByIndex(int idx) const;
  int GetGUID() { return ++s_GUID; }

 private:
  template <class>
  friend struct Bindings;

  void OnStart() override { Alloc(totalSize); }
  void OnUpdate() override;
  void OnDestroy() override { onChangeEvent = nullptr; }

  /// Null for a point outside the grid, a non-finite one included.
  Cell CellAt(float x, float z) const;
  void MoveBlockTo(const Cell& center);
  void LeaveBlock();
  void Queue(const NGridCell& cell, bool entered);
  void Report();
  void Draw() const;

  static inline const Vector3 s_nonePoint{-1, -1, -1};
  Handle<Transform> m_ReferenceTarget;
  Vector3 m_ReferencePoint = s_nonePoint;
  int m_CellSize = 40;
  int m_RowCount = 0;
  Cell m_CenterCell;
  std::vector<Cell> m_AllCells;
  std::vector<Cell> m_NearCells;
  std::vector<Cell> m_Temp;
  /// The reports of one move, made once they are all known.
  std::vector<std::pair<int, bool>> m_Reports;
  int s_GUID = 0;
};

}  // namespace waystone
