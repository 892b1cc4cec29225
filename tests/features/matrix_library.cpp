// A small stand-in for the game's native "matrix" library, built only for the tests. Its results live
// in buffers of its own, as the real library's do.
#include <cstdint>
#include <vector>

namespace {

int64_t Pair(int64_t x, int64_t y) { return (x + y) * (x + y + 1) / 2 + y; }

void Unpair(int64_t z, int64_t& x, int64_t& y) {
  int64_t w = 0;
  while ((w + 1) * (w + 2) / 2 <= z) ++w;
  y = z - w * (w + 1) / 2;
  x = w - y;
}

std::vector<int32_t> g_Values;
std::vector<double> g_Scores;

}  // namespace

extern "C" {

/// The Cantor pairing folded over the array, from the left.
int32_t m_cantor(int32_t* a, int32_t n) {
  int64_t folded = n > 0 ? a[0] : 0;
  for (int32_t i = 1; i < n; ++i) folded = Pair(folded, a[i]);
  return static_cast<int32_t>(folded);
}

/// Unfolds `a` into `n` values, each taken modulo `m` when `m` is above 0.
int32_t* m_invCantor(int32_t a, int32_t n, int32_t m) {
  g_Values.assign(n > 0 ? n : 0, 0);
  int64_t rest = a;
  for (int32_t i = n - 1; i > 0; --i) {
    int64_t x = 0, y = 0;
    Unpair(rest, x, y);
    g_Values[i] = static_cast<int32_t>(y);
    rest = x;
  }
  if (n > 0) g_Values[0] = static_cast<int32_t>(rest);
  if (m > 0)
    for (int32_t& value : g_Values) value %= m;
  return g_Values.data();
}

/// For each column, the sum over the rows of a * b + c.
double* m_getScore(double* a, double* b, double* c, int32_t rows, int32_t cols) {
  g_Scores.assign(cols > 0 ? cols : 0, 0);
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t col = 0; col < cols; ++col) {
      const int64_t cell = int64_t{row} * cols + col;
      g_Scores[col] += a[cell] * b[cell] + c[cell];
    }
  return g_Scores.data();
}

void* msg(int32_t* a, int32_t /*n*/) { return a; }
}
