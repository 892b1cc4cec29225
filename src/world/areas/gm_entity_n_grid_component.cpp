/*
 * Sorts points into a square grid and reports which of them come near a moving reference. Alloc
 * builds the cells and AddElement fills them. Each update finds the reference's cell; when that
 * differs from the last one, MoveBlockTo or LeaveBlock queues the differences and Report then
 * makes the calls. Cells are compared by pointer, so a rebuilt grid counts as a move even at the
 * same coordinates.
 */
#include "world/areas/gm_entity_n_grid_component.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/render/debug/debug_lines.h"

namespace waystone {

std::string GMEntityNGridComponent::NGridCell::ToString() const { return Format("{0},{1}", x, y); }

void GMEntityNGridComponent::Alloc(int size) {
  m_AllCells.clear();
  // Rounded up so that the last cells cover the rest: 500 over cells of 40 gives 12.5, so 13 rows
  // and 169 cells. The limit is tested in double, where the square cannot overflow an int.
  const double rows = m_CellSize > 0 ? std::ceil(static_cast<double>(size) / m_CellSize) : 0;
  if (rows * rows > c_MaxCells) {
    // The old cells are already gone, so a refused size leaves an empty grid.
    m_RowCount = 0;
    throw Error("GMEntityNGridComponent.Alloc: {0} by {0} cells are more than the {1} that a grid holds",
                rows, c_MaxCells);
  }
  m_RowCount = rows > 0 ? static_cast<int>(rows) : 0;
  const int count = m_RowCount * m_RowCount;
  m_AllCells.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto cell = std::make_shared<NGridCell>();
    // Cells lie row by row: with 13 rows, index 15 is x = 2, y = 1, and 2 + 1 * 13 leads back to
    // 15.
    cell->x = i % m_RowCount;
    cell->y = i / m_RowCount;
    m_AllCells.push_back(std::move(cell));
  }
}

int GMEntityNGridComponent::GetIndexByAxis(int x, int y) const {
  // Each axis is tested by itself, since (-1, 1) would otherwise give 12, the cell at (12, 0).
  if (x < 0 || y < 0 || x >= m_RowCount || y >= m_RowCount) return -1;
  return x + y * m_RowCount;
}

GMEntityNGridComponent::Cell GMEntityNGridComponent::GetCellByAxis(int x, int y) const {
  const int index = GetIndexByAxis(x, y);
  return index >= 0 && index < Count(m_AllCells) ? m_AllCells[index] : nullptr;
}

std::tuple<int, int> GMEntityNGridComponent::GetAxisByIndex(int idx) const {
  // Guards the division; `idx` itself is not checked against the number of cells.
  if (m_RowCount <= 0) throw Error("GMEntityNGridComponent.GetAxisByIndex: the grid has no cells");
  return {idx % m_RowCount, idx / m_RowCount};
}

GMEntityNGridComponent::Cell GMEntityNGridComponent::CellAt(float x, float z) const {
  if (m_CellSize <= 0) return nullptr;
  // Floor, not truncation: x = -10 with cells of 40 gives -0.25, which a cast would turn into
  // column 0.
  const double column = std::floor(static_cast<double>(x) / m_CellSize);
  const double row = std::floor(static_cast<double>(z) / m_CellSize);
  if (!std::isfinite(column) || !std::isfinite(row)) return nullptr;
  // Tested before the cast, because converting a double outside the range of int is undefined.
  if (column < 0 || row < 0 || column >= m_RowCount || row >= m_RowCount) return nullptr;
  return GetCellByAxis(static_cast<int>(column), static_cast<int>(row));
}

int GMEntityNGridComponent::AddElement(float x, float y) {
  const Cell cell = CellAt(x, y);
  if (!cell) return -1;
  if (!cell->elements) cell->elements = std::make_shared<std::vector<CellElement>>();
  // Ids start at 1 and count per component, so two grids can give out the same one.
  const int id = GetGUID();
  cell->elements->push_back({Vector2(x, y), id});
  return id;
}

void GMEntityNGridComponent::CleanElement(float x, float y) {
  const Cell cell = CellAt(x, y);
  if (!cell) return;
  if (cell->elements) {
    cell->elements->clear();
  } else {
    cell->elements = std::make_shared<std::vector<CellElement>>();
  }
}

void GMEntityNGridComponent::Clear() {
  // With no centre remembered, the next update treats the reference's cell as new and builds the
  // block again.
  m_CenterCell = nullptr;
  m_NearCells.clear();
  for (const Cell& cell : m_AllCells) {
    if (cell->elements) cell->elements->clear();
  }
}

void GMEntityNGridComponent::OnUpdate() {
  // Without a target the point lies outside the grid, so a block still held is left.
  m_ReferencePoint = m_ReferenceTarget ? m_ReferenceTarget->position() : s_nonePoint;
  // Drawn before the move, so the highlighted cells are those of the previous step.
  if (drawGizom) Draw();
  const Cell center = CellAt(m_ReferencePoint.x, m_ReferencePoint.z);
  if (center == m_CenterCell) return;
  m_CenterCell = center;
  if (center) {
    MoveBlockTo(center);
  } else {
    LeaveBlock();
  }
  Report();
}

void GMEntityNGridComponent::MoveBlockTo(const Cell& center) {
  // m_Temp starts as the old block and loses each cell that stays; what remains has dropped out.
  // Moving from (5, 5) to (6, 5) keeps columns 5 and 6, enters the three cells of column 7 and
  // leaves those of column 4.
  m_Temp.assign(m_NearCells.begin(), m_NearCells.end());
  m_NearCells.clear();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      Cell cell = GetCellByAxis(center->x + dx, center->y + dy);
      if (!cell) continue;
      const auto was = std::ranges::find(m_Temp, cell);
      if (was == m_Temp.end()) {
        Queue(*cell, true);
      } else {
        m_Temp.erase(was);
      }
      m_NearCells.push_back(std::move(cell));
    }
  }
  for (const Cell& cell : m_Temp) Queue(*cell, false);
  m_Temp.clear();
}

void GMEntityNGridComponent::LeaveBlock() {
  for (const Cell& cell : m_NearCells) Queue(*cell, false);
  m_NearCells.clear();
}

void GMEntityNGridComponent::Queue(const NGridCell& cell, bool entered) {
  if (!cell.elements) return;
  // Ids are copied, so a callback may clean the cells without disturbing the reports.
  for (const CellElement& element : *cell.elements) m_Reports.emplace_back(element.id, entered);
}

void GMEntityNGridComponent::Report() {
  // Taken out before the calls, which may move again or reallocate the grid; the room comes back.
  std::vector<std::pair<int, bool>> reports;
  reports.swap(m_Reports);
  if (onChangeEvent) {
    for (const auto& [id, entered] : reports) {
      if (!Guarded([&] { onChangeEvent(id, entered); })) break;
    }
  }
  reports.clear();
  if (m_Reports.empty()) m_Reports.swap(reports);
}

void GMEntityNGridComponent::Draw() const {
  const float size = static_cast<float>(m_CellSize);
  const float height = m_ReferencePoint.y;
  for (const Cell& cell : m_AllCells) {
    const bool near = std::ranges::find(m_NearCells, cell) != m_NearCells.end();
    const Vector3 middle((cell->x + 0.5F) * size, height, (cell->y + 0.5F) * size);
    DebugLines::DrawWireBox(middle, Vector3(size, 0, size),
                            near ? Color(0, 1, 0, 0.3F) : Color(0.5F, 0.5F, 0.5F, 0.2F));
    if (!cell->elements) continue;
    for (const CellElement& element : *cell->elements) {
      // The second coordinate of an element is its z in the world.
      DebugLines::DrawWireSphere(Vector3(element.pos.x, height, element.pos.y), 0.5F, Color::white);
    }
  }
}

}  // namespace waystone
