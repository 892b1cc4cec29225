#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"

namespace waystone {

enum class Ease;

/// One joint of a fishing rod's chain, and how stiff it is: the joint follows the fish with the
/// weight forceVal / bendForce, clamped to 0..1.
class ControlPoint final : public Component {
 public:
  /// The weight of this joint under the pull `forceVal`. A stiffness of 0 follows fully under any pull.
  float Weight(float forceVal) const;

  float bendForce = 10;
};

/// Bends a rod mesh toward the fish. The rod is a chain of joints under its child "ctrlP0", each the
/// first child of the one before; every `rato`-th frame under pull the inner joints turn toward the
/// target and the vertices are laid along the Bezier curve through the joints. It also draws the
/// fishing line from `xianTou` to the end transform, and a second line from `xian01` to `xian02`.
///
/// Lives on the rod's template; scripts set `target`, `forceVal` and the lines. A steady frame does not
/// allocate: the chain, the rest data and the output vertices are made by Reset.
class FishRod final : public Component {
 public:
  /// (Re)builds the chain, the mesh copy, the rest data and the lines; also runs on waking. A bent rod
  /// is straightened first, so that its bent shape never becomes the rest shape.
  void Reset();
  void SetDingdian(Handle<Transform> tr);
  /// An empty transform means `target`.
  void SetEndLineTransfrom(Handle<Transform> tr);
  /// The rest vertices back into the mesh and every inner joint straight.
  void ResetMesh();
  TweenPtr TweenToNum(float startValue, float endValue, float duration, Callback<void(float)> onNumberUpdate,
                      Callback<void()> onComplete, Ease ease);
  void SetLineMaterial(Handle<Material> mat);
  void LineInit2();

  /// One bend of the joints and the mesh, as the frames do it every `rato` frames.
  void Bend();

  int rato = 3;
  int _rato = 0;
  bool isCtrlFishRod = true;
  Handle<Transform> target;
  Vector3 target_point;
  float forceVal = 10;
  bool _isForceZero = true;
  Ref<Mesh> cloneMesh;
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
  std::vector<Handle<Transform>> ctrlPoints;
  std::vector<Handle<ControlPoint>> controlPointList;
  Ref<Mesh> m_Mesh;
  Vector3 topPos;
  std::vector<Vector3> oriVertices;
  std::vector<Vector3> _oriVertices;
  Vector3 bendVector;
  bool isVertical = true;
  bool showLine = false;
  Handle<LineRenderer> lineRenderer;
  Handle<Transform> xianTou;
  Vector3 xianTou_pos;
  Handle<LineRenderer> xianlineRenderer;
  Handle<Transform> xian01;
  Handle<Transform> xian02;
  Vector3 xian01_pos;
  Handle<Transform> _endTransform;

 private:
  template <class>
  friend struct Bindings;

  void OnWake() override { Reset(); }
  void OnUpdate() override;

  bool isRigged() const { return !ctrlPoints.empty() && m_Mesh; }
  Handle<Transform> endTransform() const { return _endTransform ? _endTransform : target; }
  void FindChain(Transform& base);
  Ref<Mesh> FindMesh();
  void TakeRestVertices();
  void PlaceRestPoints();
  void SetUpLines();
  void UpdateLines();

  void BendJoints();
  void BendMesh();
  bool FindBendDirection();
  /// A point of the rest shape, in the base joint's space, moved onto the bent rod.
  Vector3 BendPoint(Vector3 vertex) const;
  Vector3 Curve(float t) const;
  Vector3 Tangent(float t) const;
  Vector3 BendNormal(float t, Vector3 vertex) const;
  Vector3 JointInBase(int index) const;

  // Scratch, sized by Reset.
  std::vector<Vector3> _tempList;
  std::vector<Vertex> _tempVertices;
  std::vector<int64_t> m_Binomials;
  bool m_RestRecorded = false;
  bool m_IsBent = false;
};

}  // namespace waystone
