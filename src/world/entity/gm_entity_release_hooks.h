#pragma once

#include <algorithm>
#include <vector>

namespace waystone {

class GMEntity;

/// Steps that the layers above the entity add to its release, for what they put on its parts. Each
/// runs once per release, in the order added; adding one twice keeps the first. Main thread only.
class GMEntityReleaseHooks {
 public:
  using Hook = void (*)(GMEntity&);

  static void Add(Hook hook) {
    if (std::ranges::find(hooks(), hook) == hooks().end()) hooks().push_back(hook);
  }
  static void Run(GMEntity& entity) {
    for (const Hook hook : hooks()) hook(entity);
  }

 private:
  static std::vector<Hook>& hooks() {
    static std::vector<Hook> s_Hooks;
    return s_Hooks;
  }
};

}  // namespace waystone
