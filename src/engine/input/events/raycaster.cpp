#include "engine/input/events/raycaster.h"

#include <algorithm>

namespace waystone {
namespace {

std::vector<Raycaster*>& Enlisted() {
  static std::vector<Raycaster*> raycasters;
  return raycasters;
}

bool IsInFront(const RaycastResult& a, const RaycastResult& b) {
  const auto rank = [](const RaycastResult& hit) {
    const float cameraDepth = hit.camera ? hit.camera->depth : c_Infinity;
    return std::tuple(cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.canvasPlace,
                      hit.depth);
  };
  return rank(a) > rank(b);
}

}  // namespace

void Raycaster::Enlist() {
  Delist();
  Enlisted().push_back(this);
}

void Raycaster::Delist() { std::erase(Enlisted(), this); }

void Raycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  hits.clear();
  // By index: a hit filter may call out.
  for (size_t i = 0; i < Enlisted().size(); ++i) Guarded([&] { Enlisted()[i]->Raycast(screenPoint, hits); });
  // An insertion sort: there are few hits, equal ones keep their order, and nothing is allocated.
  for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
    std::rotate(std::upper_bound(hits.begin(), hit, *hit, IsInFront), hit, hit + 1);
  }
}

}  // namespace waystone
