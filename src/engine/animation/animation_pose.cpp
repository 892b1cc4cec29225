/*
 * Poses the objects below a root by gathering weighted samples of clips and then writing the
 * blended values. Add binds a clip's tracks to targets on first sight and sums each sampled
 * number, with its weight, into two flat arrays; Apply turns the sums into values, writes them and
 * zeroes what it used. Targets and keys are parallel lists, and both a target and a binding find
 * their numbers by offsets into those arrays, so the lists only grow until Rebind clears them
 * together. Object pointers are kept between blends and looked up again whenever the count of
 * destroyed objects has moved.
 */
#include "engine/animation/animation_pose.h"

#include "engine/reflect/registry.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

namespace {

// Padding to four numbers lets every kind of target share one array type; the target's width says
// how many of them count.
std::array<float, 4> Numbers(Vector3 v) { return {v.x, v.y, v.z, 0}; }
std::array<float, 4> Numbers(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// Gives null both for a name the registry does not know and for a type that is no component, so
// callers need one test.
const ClassInfo* ComponentClass(const std::string& name) {
  const ClassInfo* type = Registry::Instance().Find(name);
  return type && type->IsA(ClassOf<Component>()) ? type : nullptr;
}

Instance InstanceOf(Object& object) { return {&object.type(), static_cast<void*>(&object)}; }

/// Fixed widths let the compiler keep the numbers in registers.
template <size_t Width>
void Accumulate(float* sum, float* weights, const std::array<float, 4>& numbers, float side, float weight) {
  for (size_t k = 0; k < Width; ++k) {
    // `side` carries the sign and `weight` the amount: a quaternion turned to the other hemisphere
    // is subtracted from the sum, yet still counts in full towards the weight.
    sum[k] += numbers[k] * side;
    weights[k] += weight;
  }
}

}  // namespace

AnimationPose::~AnimationPose() = default;

// Bindings hold offsets into the sums, so none may outlive them. Anything added but not yet
// applied is dropped as well.
void AnimationPose::Rebind() {
  m_Bindings.clear();
  m_Targets.clear();
  m_Keys.clear();
  m_Sums.clear();
  m_Weights.clear();
  m_ResolvedAt = UINT64_MAX;
  m_IsBlending = false;
}

void AnimationPose::Prefetch() const {
  PrefetchBytes(m_Targets.data(), m_Targets.size() * sizeof(Target));
  PrefetchBytes(m_Sums.data(), m_Sums.size() * sizeof(float));
  PrefetchBytes(m_Weights.data(), m_Weights.size() * sizeof(float));
  PrefetchBytes(m_Bindings.data(), m_Bindings.size() * sizeof(Binding));
}

// The count tells only that something was destroyed, not what, so every target is looked up again
// through its key's handle.
void AnimationPose::Resolve() {
  for (size_t i = 0; i < m_Targets.size(); ++i) m_Targets[i].resolved = m_Keys[i].object.Get();
  m_ResolvedAt = Object::destroyedCount();
}

// The transforms lie apart on the heap, and the first write walks those below it: asking for them
// while the clips are sampled lets their loads overlap that work instead of queueing before the
// writes. Almost every target is touched in every blend, so asking for one that is not costs less
// than finding out.
size_t AnimationPose::PrefetchTargets(size_t first, size_t end) const {
  end = std::min(end, m_Targets.size());
  for (size_t i = first; i < end; ++i) {
    const Target& target = m_Targets[i];
    // Rests on the order of the enum: the kinds up to LocalEulerAngles have a Transform as their
    // object, which is what makes the cast valid. Blended makes the same test.
    if (target.kind <= TrackTarget::LocalEulerAngles && target.resolved)
      static_cast<const Transform*>(target.resolved)->PrefetchPose();
  }
  return end;
}

// The reference holds only until the next call, which may add to or erase from the list.
const AnimationPose::Binding& AnimationPose::BindingOf(const AnimationClip& clip) {
  for (Binding& binding : m_Bindings) {
    // The track count is compared too, so a clip that has gained or lost tracks since it was bound
    // is bound afresh.
    if (binding.clip == Handle<AnimationClip>(const_cast<AnimationClip*>(&clip)) &&
        binding.trackCount == clip.tracks().size())
      return binding;
  }
  // Drops the outdated binding of this clip along with those of clips that are gone. The targets
  // they found stay, since other bindings may use them.
  std::erase_if(m_Bindings, [&](const Binding& binding) {
    return binding.clip == Handle<AnimationClip>(const_cast<AnimationClip*>(&clip)) || !binding.clip;
  });
  Binding& binding =
      m_Bindings.emplace_back(Binding{const_cast<AnimationClip*>(&clip), clip.tracks().size(), {}});
  binding.inOrder = true;
  for (const AnimationTrack& track : clip.tracks()) {
    const int target = TargetOf(track);
    // A track may key only part of a target: with the target's numbers starting at 7, a track
    // whose first number is 2 adds from 9 on.
    binding.sums.push_back(target < 0 ? -1 : static_cast<int>(m_Targets[target].first) + track.first);
    // One track out of step is enough to clear the flag. A track that found nothing gives -1,
    // which is no index, so a clip in order has no missing targets.
    binding.inOrder &= target == Count(binding.sums) - 1 && track.first == 0;
  }
  return binding;
}

Handle<Transform> AnimationPose::FindPath(const std::string& path) const {
  if (!m_Root) return nullptr;
  if (Handle<Transform> found = m_Root->Find(path)) return found;
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  // "Rig/Hips/Spine" gives "Spine".
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  const auto search = [&](const auto& self, const Transform& node) -> Handle<Transform> {
    for (Transform* child : node.children()) {
      // A child is tested before what lies below it, and its whole subtree before its next
      // sibling; of several nodes with the name, the first in that order wins.
      if (child->name() == name) return child;
      if (Handle<Transform> below = self(self, *child)) return below;
    }
    return nullptr;
  };
  return search(search, *m_Root);
}

// Gives the index of the target a track writes, making it if no earlier track did, or -1 if there
// is nothing to write. A failure is kept only in the clip's binding, so it is not tried again
// until the clip is bound again.
int AnimationPose::TargetOf(const AnimationTrack& track) {
  // True for Active as well: for all these kinds the path alone names the target, and type and
  // property are not compared.
  const bool isTransform = track.target != TrackTarget::Member && track.target != TrackTarget::Material;
  for (size_t i = 0; i < m_Keys.size(); ++i) {
    const Key& known = m_Keys[i];
    if (known.kind == track.target && known.path == track.path &&
        (isTransform || (known.type == track.type && known.property == track.property)))
      return static_cast<int>(i);
  }
  const Handle<Transform> node = FindPath(track.path);
  if (!node) return -1;
  Target target{.kind = track.target};
  Key key{track.target, track.path, track.type, track.property};
  switch (track.target) {
    case TrackTarget::LocalPosition:
      key.object = node, key.rest = Numbers(node->localPosition());
      break;
    case TrackTarget::LocalRotation:
      key.object = node, key.rest = Numbers(node->localRotation());
      break;
    case TrackTarget::LocalScale:
      key.object = node, key.rest = Numbers(node->localScale());
      break;
    case TrackTarget::LocalEulerAngles:
      key.object = node, key.rest = Numbers(node->localEulerAngles());
      break;
    case TrackTarget::Active:
      key.object = Handle<Object>(&node->sceneObject());
      key.rest[0] = node->sceneObject().activeSelf() ? 1 : 0;
      break;
    case TrackTarget::Member: {
      const ClassInfo* type = ComponentClass(track.type);
      const Handle<Component> component = type ? node->sceneObject().GetComponent(*type) : nullptr;
      const Member* member = type ? type->FindMember(track.property) : nullptr;
      // Only a writable float passes, which Write relies on when it casts the member's address to
      // float. Returning here leaves the lists untouched.
      if (!component || !member || member->isMethod() || member->type().kind != Kind::Float ||
          !member->isWritable())
        return -1;
      key.object = Handle<Object>(component.Get()), key.member = member;
      member->Read(InstanceOf(*component),
                   [&](const void* value) { key.rest[0] = *static_cast<const float*>(value); });
      break;
    }
    case TrackTarget::Material: {
      const ClassInfo* type = ComponentClass(track.type);
      const Handle<Renderer> renderer =
          type ? node->sceneObject().GetComponent(*type).As<Renderer>() : nullptr;
      if (!renderer) return -1;
      const PropertyId property(track.property);
      key.object = Handle<Object>(renderer.Get()), key.shaderProperty = property;
      // The renderer's own override comes first, then its shared material, then 0. The block is
      // scratch space that Write fills again for each renderer.
      renderer->GetPropertyBlock(m_Block);
      const Ref<Material> material = renderer->sharedMaterial();
      key.rest[0] = m_Block.Find(property) ? m_Block.GetFloat(property)
                    : material             ? material->GetFloat(property)
                                           : 0;
      break;
    }
  }
  // Taken before the sums grow: targets of width 3 and then 4 begin at 0 and 3, and the next one
  // at 7. The new numbers start at 0, so a target made in the middle of a blend counts as
  // untouched.
  target.first = static_cast<uint32_t>(m_Sums.size());
  target.width = static_cast<uint8_t>(AnimationTrack::WidthOf(track.target));
  m_Sums.resize(m_Sums.size() + target.width);
  m_Weights.resize(m_Sums.size());
  target.resolved = key.object.Get();
  m_Targets.push_back(target);
  m_Keys.push_back(std::move(key));
  return Count(m_Targets) - 1;
}

void AnimationPose::Add(const AnimationClip& clip, float time, float weight, bool wraps) {
  // Written as a negation so that a NaN weight is turned away along with 0 and negative ones.
  if (!(weight > 0) || !std::isfinite(time)) return;
  // Has to come before any size or pointer below is taken, since binding a new clip can grow the
  // targets and the sums.
  const Binding& binding = BindingOf(clip);
  // The first clip of a blend asks for the targets a few at a time as it is sampled: all at once,
  // their loads would queue up and stall its start.
  size_t asked = m_Targets.size();
  if (!std::exchange(m_IsBlending, true)) {
    if (m_ResolvedAt != Object::destroyedCount()) Resolve();
    asked = PrefetchTargets(0, c_TargetsAhead);
  }
  // Rounded up, so that the requests are done by the last track: 20 targets over 8 tracks make 27
  // / 8 = 3 a track. The max keeps a clip without tracks from dividing by 0.
  const size_t perTrack =
      (m_Targets.size() + binding.sums.size() - 1) / std::max<size_t>(binding.sums.size(), 1);
  const float at = wraps ? clip.WrapTime(time) : time;
  std::array<float, 4> numbers{};
  AnimationClip::KeySearch search;
  // A clip in order never reads its list of sums, which lies apart on the heap: the targets at hand
  // say where each track's numbers lie.
  const int* const trackSums = binding.inOrder ? nullptr : binding.sums.data();
  for (size_t i = 0; i < binding.sums.size(); ++i) {
    if (asked < m_Targets.size()) asked = PrefetchTargets(asked, asked + perTrack);
    if (trackSums && trackSums[i] < 0) continue;
    const size_t width = static_cast<size_t>(clip.widthOf(i));
    clip.SampleTrack(i, at, std::span(numbers.data(), width), search);
    const size_t offset = trackSums ? static_cast<size_t>(trackSums[i]) : m_Targets[i].first;
    float* sum = &m_Sums[offset];
    float* weights = &m_Weights[offset];
    // Quaternions q and -q are one rotation: blend those of one hemisphere.
    const float side =
        width == 4 && clip.targetOf(i) == TrackTarget::LocalRotation &&
                sum[0] * numbers[0] + sum[1] * numbers[1] + sum[2] * numbers[2] + sum[3] * numbers[3] < 0
            ? -weight
            : weight;
    switch (width) {
      case 4:
        Accumulate<4>(sum, weights, numbers, side, weight);
        break;
      case 3:
        Accumulate<3>(sum, weights, numbers, side, weight);
        break;
      default:
        for (size_t k = 0; k < width; ++k) Accumulate<1>(sum + k, weights + k, {numbers[k]}, side, weight);
    }
  }
  PrefetchTargets(asked, m_Targets.size());
}

// Only a weight above 0 is ever added, so a target that no clip reached weighs 0 throughout.
bool AnimationPose::IsTouched(const Target& target) const {
  const float* weights = &m_Weights[target.first];
  return std::any_of(weights, weights + target.width, [](float weight) { return weight != 0; });
}

void AnimationPose::Apply() {
  m_IsBlending = false;
  for (size_t i = 0; i < m_Targets.size(); ++i) {
    const Target& target = m_Targets[i];
    // Skipped targets already have zeros in both arrays, so there is nothing to clear.
    if (!IsTouched(target)) continue;
    // A write may call out to watchers, and those may destroy objects.
    if (m_ResolvedAt != Object::destroyedCount()) Resolve();
    if (Object* object = target.resolved) Write(target, m_Keys[i], *object);
    // Follows the write, which reads these numbers, and runs for a destroyed object too, or its
    // sums would leak into the next blend.
    for (size_t k = target.first; k < target.first + target.width; ++k) m_Sums[k] = m_Weights[k] = 0;
  }
}

std::array<float, 4> AnimationPose::Blended(const Target& target, const Key& key, Object& object) const {
  const size_t width = target.width;
  const float* sums = &m_Sums[target.first];
  const float* weights = &m_Weights[target.first];
  std::array<float, 4> v{};
  // Clips that weigh 1 together, as most poses are, leave nothing of the rest or the present value.
  // At exactly 1, as one clip or a cross-fade weighs, the sum is the value: no division delays it.
  if (std::all_of(weights, weights + width, [](float weight) { return weight >= 1; })) {
    for (size_t k = 0; k < width; ++k) v[k] = weights[k] == 1 ? sums[k] : sums[k] / weights[k];
    return v;
  }
  std::array<float, 4> rest = key.rest;
  // The rest rotation is brought to the hemisphere of the sum, as Add does for clips, or filling
  // up with it would pull the wrong way round.
  if (target.kind == TrackTarget::LocalRotation &&
      sums[0] * rest[0] + sums[1] * rest[1] + sums[2] * rest[2] + sums[3] * rest[3] < 0) {
    for (float& number : rest) number = -number;
  }
  // A number that no clip keyed keeps its present value.
  Transform* node = target.kind <= TrackTarget::LocalEulerAngles ? static_cast<Transform*>(&object) : nullptr;
  std::array<float, 4> now{};
  // Comparing with exactly 0 works because weights are set to 0 and only positive amounts are
  // added. The present value is read only if some number needs it.
  if (node && std::find(weights, weights + width, 0.0f) != weights + width) {
    now = target.kind == TrackTarget::LocalPosition   ? Numbers(node->localPosition())
          : target.kind == TrackTarget::LocalRotation ? Numbers(node->localRotation())
          : target.kind == TrackTarget::LocalScale    ? Numbers(node->localScale())
                                                      : Numbers(node->localEulerAngles());
  }
  for (size_t k = 0; k < width; ++k) {
    const float weight = weights[k];
    // With a weight of 0.25 on the value 8 and a rest of 4, the result is 2 + 4 * 0.75 = 5. A sum
    // of 6 at a weight of 2 is divided back to 3.
    v[k] = weight == 0 ? now[k] : weight >= 1 ? sums[k] / weight : sums[k] + rest[k] * (1 - weight);
  }
  return v;
}

void AnimationPose::Write(const Target& target, const Key& key, Object& object) {
  const std::array<float, 4> v = Blended(target, key, object);
  switch (target.kind) {
    case TrackTarget::LocalPosition:
      return static_cast<Transform&>(object).set_localPosition({v[0], v[1], v[2]});
    case TrackTarget::LocalRotation:
      return static_cast<Transform&>(object).set_localRotation(Quaternion(v[0], v[1], v[2], v[3]));
    case TrackTarget::LocalScale:
      return static_cast<Transform&>(object).set_localScale({v[0], v[1], v[2]});
    case TrackTarget::LocalEulerAngles:
      return static_cast<Transform&>(object).set_localEulerAngles({v[0], v[1], v[2]});
    case TrackTarget::Active:
      // Clips that disagree are settled by weight: on at 0.6 against off at 0.4 gives 0.6 and
      // activates, while an even split deactivates.
      return static_cast<SceneObject&>(object).SetActive(v[0] > 0.5f);
    case TrackTarget::Member: {
      Object& component = object;
      // A field is written in place; any other member has its value changed through Edit.
      if (key.member->isField) {
        *static_cast<float*>(key.member->AddressIn(InstanceOf(component))) = v[0];
      } else {
        key.member->Edit(InstanceOf(component), [&](void* value) { *static_cast<float*>(value) = v[0]; });
      }
      return;
    }
    case TrackTarget::Material: {
      auto& renderer = static_cast<Renderer&>(object);
      // Starting from the renderer's present block keeps its other properties, and replaces what
      // the last renderer left in the shared one.
      renderer.GetPropertyBlock(m_Block);
      m_Block.SetFloat(*key.shaderProperty, v[0]);
      return renderer.SetPropertyBlock(&m_Block);
    }
  }
}

}  // namespace waystone
