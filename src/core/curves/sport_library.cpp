#include "core/curves/sport_library.h"

#include <chrono>

#include "engine/base/random.h"

namespace waystone {
namespace {

int64_t MillisecondsSince1970() {
  using namespace std::chrono;
  return round<milliseconds>(system_clock::now().time_since_epoch()).count();
}

SharedCurve RandomCurve() {
  const auto draw = [](int min, int end) { return static_cast<float>(Random::Range(min, end)); };
  const std::array ends{draw(1, 20), draw(1, 20), draw(1, 20), draw(1, 20)};
  auto curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(ends[0], ends[1], ends[2], ends[3]));
  for (int left = Random::Range(1, 20); left > 0; --left) {
    const float time = draw(10, 100);
    curve->AddKey({time, time});
  }
  return curve;
}

}  // namespace

SharedCurve SportLibrary::SportCurve::CloneCurve(const SharedCurve& curve) {
  return curve ? std::make_shared<AnimationCurve>(curve->keys()) : std::make_shared<AnimationCurve>();
}

std::shared_ptr<SportLibrary::SportCurve> SportLibrary::SportCurve::Clone() const {
  using C = SportCurve;
  auto copy = std::make_shared<SportCurve>();
  for (const auto curve : {&C::curveFoward, &C::curveUp, &C::curveRight, &C::curve3DPosX, &C::curve3DPosY,
                           &C::curve3DPosZ, &C::curveScaleX, &C::curveScaleY, &C::curveScaleZ,
                           &C::curveRotateX, &C::curveRotateY, &C::curveRotateZ, &C::curveRotateW}) {
    (*copy).*curve = CloneCurve(this->*curve);
  }
  return copy;
}

SportLibrary::Entry SportLibrary::GetCurve(int id) const {
  const auto found =
      std::ranges::find_if(list, [&](const Entry& entry) { return entry && entry->curveId == id; });
  return found == list.end() ? nullptr : *found;
}

SportLibrary::Entry SportLibrary::AddCurve(bool isBuilding) {
  const int lastId = list.empty() || !list.back() ? 0 : list.back()->curveId;
  if (lastId == INT32_MAX) throw Error("no curve id follows {0}", lastId);
  const Entry entry = std::make_shared<SportCurveObject>();
  entry->curveId = lastId + 1;
  entry->creatDate = MillisecondsSince1970();
  entry->isBuilding = isBuilding;
  return list.emplace_back(entry);
}

SportLibrary::Entry SportLibrary::AddCurve(SharedCurve px, SharedCurve py, SharedCurve pz) {
  Entry entry = AddCurve(false);
  entry->sportCurve->curve3DPosX = std::move(px);
  entry->sportCurve->curve3DPosY = std::move(py);
  entry->sportCurve->curve3DPosZ = std::move(pz);
  return entry;
}

SportLibrary::Entry SportLibrary::AddTestCurve(bool isBuilding) {
  Entry entry = AddCurve(isBuilding);
  entry->sportCurve->curveFoward = RandomCurve();
  entry->sportCurve->curveRight = RandomCurve();
  entry->sportCurve->curveUp = RandomCurve();
  return entry;
}

SportLibrary::Entry SportLibrary::CopyData(int index, bool isBuilding) {
  const Entry original = GetCurve(index);
  if (!original) return nullptr;
  Entry copy = AddCurve(isBuilding);
  copy->desc = original->desc;
  if (original->sportCurve) copy->sportCurve = original->sportCurve->Clone();
  return copy;
}

SportLibrary::Entry SportLibrary::DelCurve(int id) {
  Entry entry = GetCurve(id);
  if (entry && !entry->isBuilding) list.erase(std::ranges::find(list, entry));
  return entry;
}

}  // namespace waystone
