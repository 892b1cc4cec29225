/*
 * Command-line tool that reads one graph, exports it as Lua and answers with its exit code: 0 when
 * exported, 1 when that failed, 2 for wrong arguments.
 */
#include <cstdio>

#include "devtools/editor/graph/entity_node_graph.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

// Exports a behaviour graph into the script folder beside a package: PACKAGE/../A_Scripts/Lua/...
int main(int argc, char** argv) {
  using namespace waystone;
  if (argc < 2 || argc > 3) return std::fputs("usage: waystone_graph GRAPH [PACKAGE]\n", stderr), 2;
  if (argc == 3) Device::packageFolder = argv[2];
  // Stays false if reading throws, which then gives exit code 1.
  bool exported = false;
  Guarded([&] {
    const auto graph = EntityNodeGraph::Read(argv[1]);
    graph->fileName = argv[1];
    exported = graph->ExportLua();
    if (exported)
      Log::Info(Format("Exported {0} into {1}{2}.lua", argv[1], EntityNodeGraph::Outpath(), graph->fileName));
  });
  return exported ? 0 : 1;
}
