/*
 * Times copying a tree of 200 objects with Instantiate against building a tree of the same shape
 * object by object. Build serves both sides: its first result is the original to be copied, and
 * its later results are the reference. Both sides leave their tree in one shared handle, through
 * which the prepare step destroys it.
 */
#include "bench/bench.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/transform.h"
#include "engine/reflect/describe.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Objects = 200;
constexpr int c_Rows = 20;

struct Badge : Component {
  std::string title;
  int level = 0;
  std::vector<int> colours;
};

/// A panel of rows, each with its cells, every object with a badge. The whole tree, root included,
/// is c_Objects.
SceneObject& Build() {
  SceneObject& root = SceneObject::Create("Panel");
  int made = 1;
  Transform* row = nullptr;
  for (int index = 1; made < c_Objects; ++index, ++made) {
    // The division gives 10 objects a row, so indices 1, 11, 21 and so on up to 191 start the 20
    // rows, and those between are cells. Index 1 starts a row, so `row` is set before the first
    // cell needs it.
    const bool startsRow = index % (c_Objects / c_Rows) == 1;
    SceneObject& object =
        SceneObject::Create(startsRow ? "Row" : "Cell", startsRow ? root.transform() : *row);
    if (startsRow) row = &object.transform();
    object.transform().set_localPosition({static_cast<float>(index % 10), static_cast<float>(index / 10), 0});
    Badge& badge = object.AddComponent<Badge>();
    badge.title = "badge of the cell";
    badge.level = index;
    badge.colours = {index, index + 1, index + 2};
  }
  return root;
}

}  // namespace

BINDINGS(BenchTemplates) {
  registry.Class<Badge, Component>("Bench.Badge")
      .Field("title", &Badge::title, Stored)
      .Field("level", &Badge::level, Stored)
      .Field("colours", &Badge::colours, Stored);
}

BENCHMARK(templates) {
  SceneObject& original = Build();
  original.SetActive(false);
  Handle<SceneObject> made;
  const auto destroy = [&] {
    if (made) made->DestroyImmediate();
    test::RunFrames();
  };
  const auto ours = [&] { made = SceneObject::Instantiate(original); };
  const auto reference = [&] { made = Build(); };
  ours();
  if (made->transform().childCount() != c_Rows)
    throw Error("the copy has {0} rows", made->transform().childCount());
  bench::Compare(Format("templates: instantiate one of {0} objects", c_Objects), c_Objects, ours, reference,
                 2, {.prepare = destroy});
  destroy();
}

}  // namespace waystone
