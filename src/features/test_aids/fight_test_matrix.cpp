/*
 * Calls C functions in a shared library that is opened on first use. Each public method checks its
 * sizes, hands the library copies of the input arrays, and copies the result out of the pointer it
 * gets back. Library and Find turn a failed load or lookup into an Error before anything is
 * called.
 */
#include "features/test_aids/fight_test_matrix.h"

#include <dlfcn.h>

#include <string>

#include "engine/base/error.h"

namespace waystone {
namespace {

constexpr const char* c_Library = "libmatrix.so";

using CantorEntry = int32_t (*)(int32_t*, int32_t);
using InvCantorEntry = int32_t* (*)(int32_t, int32_t, int32_t);
using ScoreEntry = double* (*)(double*, double*, double*, int32_t, int32_t);
using MsgEntry = void* (*)(int32_t*, int32_t);

void* Library() {
  // The static is set once, so a failed load is remembered too: later calls throw again without
  // another dlopen. RTLD_NOW makes unresolved symbols fail here and not in the middle of a call.
  static void* const library = dlopen(c_Library, RTLD_NOW | RTLD_LOCAL);
  if (!library)
    throw Error("FightTestMatrix: the native library \"matrix\" ({0}) cannot be loaded", c_Library);
  return library;
}

// Nothing checks Entry against the real function, so the aliases above must match the library's
// signatures exactly.
template <class Entry>
Entry Find(const char* name) {
  void* const entry = dlsym(Library(), name);
  if (!entry) throw Error("FightTestMatrix: the native library \"matrix\" has no entry point \"{0}\"", name);
  return reinterpret_cast<Entry>(entry);
}

// The library takes lengths as int32_t; a larger size would be cut by the cast, so it is refused.
int32_t LengthOf(const auto& values) {
  if (values.size() > INT32_MAX)
    throw Error("FightTestMatrix: an array of {0} values is too long", values.size());
  return static_cast<int32_t>(values.size());
}

void CheckMatrix(const char* name, const std::vector<double>& values, int64_t cells) {
  if (static_cast<int64_t>(values.size()) != cells)
    throw Error("FightTestMatrix.GetScore: {0} holds {1} values, not rows x cols = {2}", name, values.size(),
                cells);
}

}  // namespace

int32_t FightTestMatrix::Cantor(const std::vector<int32_t>& a) {
  // The entry point takes a non-const pointer; the copy keeps the caller's array unchanged if the
  // library writes to it.
  std::vector<int32_t> copy = a;
  return Find<CantorEntry>("m_cantor")(copy.data(), LengthOf(copy));
}

std::vector<int32_t> FightTestMatrix::InvCantor(int32_t a, int32_t n, int32_t m) {
  if (n < 0) throw Error("FightTestMatrix.InvCantor: n is {0}, not a length", n);
  const int32_t* const values = Find<InvCantorEntry>("m_invCantor")(a, n, m);
  // With no values asked for, a null result is no error, so this test precedes the null check.
  if (n == 0) return {};
  if (!values) throw Error("FightTestMatrix.InvCantor: the library returned no values for n = {0}", n);
  return {values, values + n};
}

std::vector<double> FightTestMatrix::GetScore(const std::vector<double>& a, const std::vector<double>& b,
                                              const std::vector<double>& c, int32_t rows, int32_t cols) {
  if (rows < 0 || cols < 0) throw Error("FightTestMatrix.GetScore: {0} x {1} is no matrix", rows, cols);
  // Widened before multiplying: 65536 x 65536 is 4294967296, which does not fit in 32 bits.
  const int64_t cells = int64_t{rows} * cols;
  CheckMatrix("a", a, cells);
  CheckMatrix("b", b, cells);
  CheckMatrix("c", c, cells);
  std::vector<double> ca = a, cb = b, cc = c;
  const double* const values = Find<ScoreEntry>("m_getScore")(ca.data(), cb.data(), cc.data(), rows, cols);
  if (cols == 0) return {};
  if (!values) throw Error("FightTestMatrix.GetScore: the library returned no values");
  // One value per column: 2 rows by 3 columns takes 6 values in each matrix and returns 3.
  return {values, values + cols};
}

void* FightTestMatrix::Msg(const std::vector<int32_t>& a) {
  std::vector<int32_t> copy = a;
  return Find<MsgEntry>("msg")(copy.data(), LengthOf(copy));
}

}  // namespace waystone
