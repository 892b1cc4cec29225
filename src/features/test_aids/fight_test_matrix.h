#pragma once

#include <cstdint>
#include <vector>

namespace waystone {

/// The binding to the native library "matrix", which the game ships beside the client for its fight
/// tests. The library is loaded by name on the first call and its entry points found by name; a
/// missing library or entry point is an Error that names it. What the library returns it owns: the
/// results are copied out and nothing is freed here. Main thread only.
class FightTestMatrix {
 public:
  /// "m_cantor" over the array.
  static int32_t Cantor(const std::vector<int32_t>& a);
  /// "m_invCantor": `n` values, copied from the library's array.
  static std::vector<int32_t> InvCantor(int32_t a, int32_t n, int32_t m);
  /// "m_getScore" over three `rows` x `cols` matrices, row after row: `cols` values.
  static std::vector<double> GetScore(const std::vector<double>& a, const std::vector<double>& b,
                                      const std::vector<double>& c, int32_t rows, int32_t cols);
  /// "msg", bound as the library offers it; no operation calls it.
  static void* Msg(const std::vector<int32_t>& a);
};

}  // namespace waystone
