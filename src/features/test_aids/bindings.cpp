/*
 * Registers the native matrix calls as static functions and the object-creating load test as a
 * component, both under fixed string names.
 */
#include "engine/reflect/describe.h"
#include "features/test_aids/create_random_goods.h"
#include "features/test_aids/fight_test_matrix.h"

namespace waystone {

BINDINGS(TestAids) {
  registry.Class<FightTestMatrix>("FightTestMatrix")
      .Static("Cantor", &FightTestMatrix::Cantor)
      .Static("InvCantor", &FightTestMatrix::InvCantor)
      .Static("GetScore", &FightTestMatrix::GetScore);

  // The settings time, randomNum, isStart and holeTime are marked Stored; the objects, the
  // callbacks and the current index are run-time state and are not.
  registry.Class<CreateRandomGoods, Component>("CreateRandomGoods")
      .Field("objs", &CreateRandomGoods::objs)
      .Field("node", &CreateRandomGoods::node)
      .Field("time", &CreateRandomGoods::time, Stored)
      .Field("randomNum", &CreateRandomGoods::randomNum, Stored)
      .Field("isStart", &CreateRandomGoods::isStart, Stored)
      .Field("functionList", &CreateRandomGoods::functionList)
      .Field("methodIndex", &CreateRandomGoods::methodIndex)
      .Field("holeTime", &CreateRandomGoods::holeTime, Stored)
      .Method("ReleaseObjects", &CreateRandomGoods::ReleaseObjects);
}

}  // namespace waystone
