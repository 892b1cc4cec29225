/*
 * Queues objects with the game time at which they fall due, and destroys the due ones when RunDue
 * is called, which Frame does in its Destruction phase.
 */
#include "engine/objects/destruction.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

struct Doomed {
  Handle<Object> object;
  double time;
};

std::vector<Doomed> s_Doomed;

}  // namespace

void Destroy(Handle<Object> object, float delay) {
  if (object) Destruction::Schedule(*object, delay);
}

void Destruction::Schedule(Object& object, float delay) {
  // A NaN delay counts as none.
  if (!(delay > 0)) object.m_AwaitingDestruction = true;
  s_Doomed.push_back({object, Time::preciseTime() + (delay > 0 ? delay : 0)});
}

void Destruction::RunDue() {
  // By index: a destroy callback may destroy more.
  for (size_t i = 0; i < s_Doomed.size(); ++i) {
    if (s_Doomed[i].time > Time::preciseTime()) continue;
    // Emptied before the callback runs, which marks the entry as done for the erase below even if
    // destruction fails.
    if (Object* object = std::exchange(s_Doomed[i].object, nullptr).Get()) {
      object->m_AwaitingDestruction = Guarded([&] { object->DestroyImmediate(); });
    }
  }
  std::erase_if(s_Doomed, [](const Doomed& doomed) { return !doomed.object; });
}

}  // namespace waystone
