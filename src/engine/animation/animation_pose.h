#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/objects/transform.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

class Member;

/// Blends clips onto the objects below one root and writes the result: what the animator, the legacy
/// animation and timeline tracks all pose with. A clip's tracks find their objects the first time
/// the clip is added, by path below the root, or else by the last name of the path anywhere below
/// it, which lets an animator on a root drive the bones of a model put under it later.
///
///     AnimationPose pose(root);
///     pose.Add(walk, 0.4f, 0.7f);  // seconds into the clip, and a weight
///     pose.Add(run, 0.2f, 0.3f);
///     pose.Apply();
///
/// What the clips of one Apply weigh less than 1 keeps the rest of the value it had when it was
/// found; what they do not key at all is not written. A destroyed object is skipped. Adding and
/// applying never allocate once every clip has been seen. Main thread only.
///
/// The first Add of a blend asks for the objects that its Apply writes, so that they arrive while
/// the clips are sampled; a walk over many poses asks for the next one's buffers with Prefetch.
class AnimationPose {
 public:
  explicit AnimationPose(Transform& root) : m_Root(&root) {}
  AnimationPose(const AnimationPose&) = delete;
  ~AnimationPose();

  /// `time` is in seconds from the clip's start, which the clip's wrap mode brings inside it unless
  /// `wraps` is false. A weight of 0 adds nothing.
  void Add(const AnimationClip& clip, float time, float weight, bool wraps = true);
  /// Writes the blend and begins the next.
  void Apply();
  /// Forgets what was found; the next Add looks again and takes the values then as the rest pose.
  void Rebind();
  /// Starts loading what the next Add and Apply read of the pose itself, without waiting for it.
  void Prefetch() const;

  Handle<Transform> root() const { return m_Root; }

 private:
  /// What a target was found by, the object it writes and the member or shader property of it, if any.
  struct Key {
    TrackTarget kind;
    std::string path;
    std::string type;
    std::string property;
    const Member* member = nullptr;
    std::optional<PropertyId> shaderProperty;
    /// Its value when it was found, which a blend that weighs less than 1 keeps the rest of.
    std::array<float, 4> rest{};
    /// Read only to find the object again.
    Handle<Object> object;
  };
  /// Kept apart from the keys, and small, so that a pose walks only what it uses: 16 bytes, four
  /// to a cache line. A target was touched in this blend when a weight of its numbers is above 0.
  struct Target {
    /// The key's object itself while no object has been destroyed since `m_ResolvedAt`, so that a
    /// pose reads no table to find it; null when it is gone.
    Object* resolved = nullptr;
    /// Where its numbers begin in the sums, and how many it has.
    uint32_t first = 0;
    uint8_t width = 1;
    TrackTarget kind : 8;
  };
  struct Binding {
    Handle<AnimationClip> clip;
    size_t trackCount;
    /// For each track, where its numbers lie in the sums, or -1 when the path found nothing: adding
    /// a clip whose tracks are not in order reads no target.
    std::vector<int> sums;
    /// Track i keys target i whole, from its first number, as when the clips of a blend key the same
    /// objects in the same order: adding it reads the targets, which a blend has at hand, not `sums`.
    bool inOrder = false;
  };

  const Binding& BindingOf(const AnimationClip& clip);
  int TargetOf(const AnimationTrack& track);
  Handle<Transform> FindPath(const std::string& path) const;
  bool IsTouched(const Target& target) const;
  /// The targets' objects, found again when an object has been destroyed since they last were.
  void Resolve();
  /// Asks for the targets from `first` up to `end`, and gives where it stopped.
  size_t PrefetchTargets(size_t first, size_t end) const;
  /// What the clips of this pose make of the target's numbers.
  std::array<float, 4> Blended(const Target& target, const Key& key, Object& object) const;
  void Write(const Target& target, const Key& key, Object& object);

  Handle<Transform> m_Root;
  std::vector<Binding> m_Bindings;
  std::vector<Target> m_Targets;
  std::vector<Key> m_Keys;
  /// For each number of each target, the weighted sum and the weight.
  std::vector<float> m_Sums;
  std::vector<float> m_Weights;
  /// How many targets the first clip of a blend asks for before it samples its first track.
  static constexpr size_t c_TargetsAhead = 8;
  /// The destroyed-object count when the targets' objects were found; never a count before then.
  uint64_t m_ResolvedAt = UINT64_MAX;
  /// Added to since the last Apply.
  bool m_IsBlending = false;
  MaterialPropertyBlock m_Block;
};

}  // namespace waystone
