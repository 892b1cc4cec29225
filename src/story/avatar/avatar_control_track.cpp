#include "story/avatar/avatar_control_track.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "avatar/head_look/xavatar_head_look.h"
#include "engine/animation/animator.h"
#include "engine/animation/spring_bone.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/reflect/registry.h"
#include "engine/timeline/director.h"
#include "story/tracks/transform_tween_track.h"

namespace waystone {
namespace {

using PartType = AvatarControlBehaviour::AvatarPartType;

/// The nine part types that hang under a child of the root object, named after the type.
struct PartSlot {
  PartType type;
  const char* child;
  Handle<Transform> AvatarControlClip::* field;
};
constexpr std::array<PartSlot, 9> c_Slots{{
    {PartType::Mount, "Mount", &AvatarControlClip::Mount},
    {PartType::RWeapon, "RWeapon", &AvatarControlClip::RWeapon},
    {PartType::LWeapon, "LWeapon", &AvatarControlClip::LWeapon},
    {PartType::Wing, "Wing", &AvatarControlClip::Wing},
    {PartType::jianjiaM, "jianjiaM", &AvatarControlClip::jianjiaM},
    {PartType::jianjiaR, "jianjiaR", &AvatarControlClip::jianjiaR},
    {PartType::Tail, "Tail", &AvatarControlClip::Tail},
    {PartType::HeadWear, "HeadWear", &AvatarControlClip::HeadWear},
    {PartType::Orvane, "Orvane", &AvatarControlClip::Orvane},
}};
static_assert(std::ranges::is_sorted(c_Slots, {}, &PartSlot::type),
              "FindPartParents walks them with the map");

/// The skins of an entry, one bit each, as a build's walk of the records sees them.
constexpr unsigned c_BodySkin = 1, c_FaceSkin = 2, c_HairSkin = 4;

/// The bones these part types hang on, whatever the author wrote; in part type order, as a map
/// of them is.
struct DefaultBone {
  int type;
  std::string_view bone;
};
constexpr std::array<DefaultBone, 7> c_DefaultBones{{{4, "wuqidian1"},
                                                     {6, "cb"},
                                                     {9, "jianjia_m"},
                                                     {10, "jianjia_r"},
                                                     {11, "weiba1"},
                                                     {12, "ts1"},
                                                     {13, "ov1"}}};
static_assert(std::ranges::is_sorted(c_DefaultBones, {}, &DefaultBone::type), "compared in map order");

/// Whether a bone table holds the default bones and no others, as its == with a map of them says.
bool HoldsDefaultBones(const std::map<int, std::string>& bones) {
  return bones.size() == c_DefaultBones.size() &&
         std::ranges::equal(bones, c_DefaultBones, [](const auto& held, const DefaultBone& wanted) {
           return held.first == wanted.type && SameText(held.second, wanted.bone);
         });
}

/// Finds keys of a map that are mostly asked for in order, as a build asks for part types: a key a
/// little after the last one asked for is found by stepping on from there. The position it keeps is
/// only trusted while nothing has called out since it was taken; `CalledOut` makes the next search a
/// whole one.
template <class Map>
class InOrder {
 public:
  using Key = typename Map::key_type;

  explicit InOrder(Map& map) : m_Map(map), m_Next(map.end()) {}

  typename Map::iterator Find(const Key& key) {
    const auto less = m_Map.key_comp();
    if (m_Trusted && less(m_Last, key)) {
      // Everything before the position is at most the last key, so stepping over what is less
      // than this one ends where a search would.
      for (int step = 0; m_Next != m_Map.end() && less(m_Next->first, key); ++step, ++m_Next) {
        if (step == c_Steps) {
          m_Next = m_Map.lower_bound(key);
          break;
        }
      }
    } else {
      m_Next = m_Map.lower_bound(key);
    }
    m_Trusted = true;
    m_Last = key;
    if (m_Next == m_Map.end() || less(key, m_Next->first)) return m_Map.end();
    return m_Next++;
  }
  /// The entry of `key`, made empty when there is none.
  typename Map::mapped_type& operator[](const Key& key) {
    const auto found = Find(key);
    return found != m_Map.end() ? found->second : m_Map.try_emplace(m_Next, key)->second;
  }
  void CalledOut() { m_Trusted = false; }

 private:
  /// How far it steps before it searches instead.
  static constexpr int c_Steps = 4;

  Map& m_Map;
  typename Map::iterator m_Next;
  Key m_Last{};
  bool m_Trusted = false;
};

/// The default bones as the clip keeps them.
std::map<int, std::string> DefaultBones() {
  std::map<int, std::string> bones;
  for (const auto& [type, bone] : c_DefaultBones) bones.emplace_hint(bones.end(), type, bone);
  return bones;
}

}  // namespace

// Behaviour ---------------------------------------------------------------------------------------

std::map<int, Handle<Transform>> AvatarControlBehaviour::partParent() const {
  return clip ? clip->partParent : std::map<int, Handle<Transform>>();
}

void AvatarControlBehaviour::Dress(XStoryAvatarPartNew& part, const AvatarPartInfo& entry) {
  part.set_parentPartType(static_cast<int>(entry.attType));
  part.set_parentBoneName(entry.attBoneName);
  if (entry.sklTemplate) part.assetTemplate = entry.sklTemplate;
  if (entry.boneEffectTemplate) part.boneEffectAssetTemplate = entry.boneEffectTemplate;
  // Only the body entry has skins to give; the cast is asked of it alone.
  auto* body = entry.ptype == AvatarPartType::Body ? dynamic_cast<XStoryAvatarBodyPart*>(&part) : nullptr;
  if (body) {
    if (entry.bodyTemplate) body->bodyAssetTemplate = entry.bodyTemplate;
    if (entry.faceTemplate) body->faceAssetTemplate = entry.faceTemplate;
    if (entry.hairTemplate) body->hairAssetTemplate = entry.hairTemplate;
  }
  // What SetDirty does for the avatar's own entry of the type, which `part` is: nothing above calls
  // out, so it is still in place.
  part.LoadAsset();
}

void AvatarControlBehaviour::UpdateAvatar() {
  m_Avatar = std::allocate_shared<XStoryAvatarNew>(AvatarAllocator<XStoryAvatarNew>());
  m_Avatar->director = director;
  m_Avatar->WarmFrom(std::move(lastAvatar));
  lastAvatar = nullptr;
  for (const AvatarPartInfo& entry : avatarParts) {
    if (SceneObject* const root = parent.Get()) {
      m_Avatar->mTransform = &root->transform();
      root->set_layer(Layers::c_UI);
    }
    // Held by the avatar, and kept by the dressing should the avatar let go of it meanwhile.
    XStoryAvatarPartNew& part = *m_Avatar->Add(static_cast<int>(entry.ptype));
    const XStoryAvatarNew::Dressing dressing(part);
    Dress(part, entry);
    HandOverAnimator(entry, part);
    part.LoadModelEffect();
  }
  m_Avatar->WarmFrom(nullptr);
}

void AvatarControlBehaviour::HandOverAnimator(const AvatarPartInfo& entry, XStoryAvatarPartNew& part) const {
  if (!part.transform) return;
  // The searches call nothing out: each object is read as it is found. A model without an animator
  // of its own has nothing to hand over, so the one above it is not looked for.
  const Handle<Animator> own = part.transform->sceneObject().GetComponent<Animator>();
  if (!own) return;
  const Handle<Animator> driving = DrivingAnimator(entry);
  if (!driving || driving == own) return;
  // The rig is the hierarchy here: the driving animator binds the model's bones by name below it.
  own->set_enabled(false);
  driving->Rebind();
}

Handle<Animator> AvatarControlBehaviour::DrivingAnimator(const AvatarPartInfo& entry) const {
  if (entry.ptype == AvatarPartType::Body) {
    const SceneObject* const root = parent.Get();
    return root ? root->GetComponent<Animator>() : nullptr;
  }
  const AvatarControlClip* const owner = clip.Get();
  if (!owner) return nullptr;
  const auto slot = owner->partParent.find(static_cast<int>(entry.ptype));
  const Transform* const under = slot != owner->partParent.end() ? slot->second.Get() : nullptr;
  return under ? under->sceneObject().GetComponent<Animator>() : nullptr;
}

std::shared_ptr<XStoryAvatarPartNew> AvatarControlBehaviour::OnAddPart(const AvatarPartInfo& item) {
  const auto entry = std::ranges::find(avatarParts, item.ptype, &AvatarPartInfo::ptype);
  if (entry == avatarParts.end()) {
    avatarParts.push_back(item);
  } else {
    const Handle<SceneObject> model = entry->sklTemplate;
    const Handle<SceneObject> effect = entry->boneEffectTemplate;
    entry->sklTemplate = item.sklTemplate;
    entry->hairTemplate = item.hairTemplate;
    entry->faceTemplate = item.faceTemplate;
    entry->bodyTemplate = item.bodyTemplate;
    entry->boneEffectTemplate = item.boneEffectTemplate;
    if (model && model != item.sklTemplate) model->SetActive(false);
    if (effect && effect != item.boneEffectTemplate) effect->SetActive(false);
  }
  if (!m_Avatar) return nullptr;
  const std::shared_ptr<XStoryAvatarPartNew> part = m_Avatar->AddPart(static_cast<int>(item.ptype));
  Dress(*part, item);
  part->LoadModelEffect();
  return part;
}

// Mixer -------------------------------------------------------------------------------------------

void AvatarControlMixerBehaviour::OnBehaviourPlay(const Playable& playable, const FrameInfo& info) {
  ProcessFrame(playable, info, nullptr);
}

void AvatarControlMixerBehaviour::ProcessFrame(const Playable& playable, const FrameInfo& /*info*/,
                                               Object* /*binding*/) {
  for (int i = 0; i < playable.inputCount(); ++i) {
    const float weight = playable.GetInputWeight(i);
    if (AvatarControlBehaviour* clip = ClipAt(playable, i)) clip->SetActive(weight > 0);
  }
}

AvatarControlBehaviour* AvatarControlMixerBehaviour::ClipAt(const Playable& playable, int index) {
  if (index >= static_cast<int>(m_Inputs.size())) m_Inputs.resize(playable.inputCount());
  const Playable input = playable.GetInput(index);
  PlayableBehaviour* source = input.IsNull() ? nullptr : input.behaviour();
  Input& known = m_Inputs[index];
  if (known.address != source || (source && known.source.expired())) {
    known.address = source;
    known.source = source ? source->weak_from_this() : std::weak_ptr<PlayableBehaviour>();
    known.clip = dynamic_cast<AvatarControlBehaviour*>(source);
  }
  return known.clip;
}

// Clip: graph build -------------------------------------------------------------------------------

Playable AvatarControlClip::CreatePlayable(PlayableGraph& graph, SceneObject& owner) {
  std::shared_ptr<XStoryAvatarNew> last = m_control ? m_control->Avatar() : nullptr;
  const Playable playable = graph.Add(template_);
  auto* behaviour = playable.GetBehaviour<AvatarControlBehaviour>();
  // The replaced behaviour goes with its graph: the new one takes its list's room, as the new
  // avatar takes its avatar's bone maps.
  if (m_control) behaviour->avatarParts = std::move(m_control->avatarParts);
  m_control = std::static_pointer_cast<AvatarControlBehaviour>(behaviour->shared_from_this());
  const Handle<SceneObject> root = ResolveParent(graph.resolver());
  behaviour->avatarParts.clear();
  if (root) {
    FindPartParents(*root);
    if (!HoldsDefaultBones(attBoneName)) attBoneName = DefaultBones();
    BuildParts(graph, *root, *behaviour);
    behaviour->parent = root;
    behaviour->clip = this;
    behaviour->director = owner.GetComponent<Director>();
    behaviour->postPlayback = postPlayback;
    behaviour->lastAvatar = std::move(last);
    behaviour->UpdateAvatar();
  }
  HideRecords(behaviour->m_Avatar.get());
  HandOverSpringManager();
  return playable;
}

Handle<SceneObject> AvatarControlClip::ResolveParent(const ExposedReferenceResolver* resolver) const {
  const Handle<SceneObject> resolved = parent.Resolve<SceneObject>(resolver);
  if (!resolved || parentName.empty()) return resolved;
  const Handle<Transform> child = resolved->transform().Find(parentName);
  return child ? &child->sceneObject() : resolved;
}

void AvatarControlClip::HideRecords(const XStoryAvatarNew* avatar) {
  // Hidden after the avatar is built rather than before: what it shows again is never switched off
  // and on, so its components see no disable and enable, and only the others are hidden.
  m_Shown.clear();
  if (avatar) {
    // Empty handles are left out: a record whose object is gone is not hidden either way.
    for (const auto& [type, part] : avatar->avatarParts()) {
      if (part->assetTemplate.instanceId() != 0) m_Shown.emplace_back(type, part->assetTemplate);
      if (part->boneEffectAssetTemplate.instanceId() != 0 && !part->allBone.empty())
        m_Shown.emplace_back(type, part->boneEffectAssetTemplate);
    }
  }
  // Both lists are in part type order, and a record is nearly always shown by the part of its own
  // type: that one is asked first, and the whole list only when it does not show it.
  size_t sameType = 0;
  const auto shown = [this, &sameType](int type, const Handle<SceneObject>& object) {
    while (sameType < m_Shown.size() && m_Shown[sameType].first < type) ++sameType;
    for (size_t at = sameType; at < m_Shown.size() && m_Shown[at].first == type; ++at) {
      if (m_Shown[at].second == object) return true;
    }
    return std::ranges::find(m_Shown, object, &std::pair<int, Handle<SceneObject>>::second) != m_Shown.end();
  };
  for (const auto& [type, records] : templateList) {
    for (const auto& [name, record] : records) {
      // Lent skin templates are the author's, and stay as they are. Handles compare by id alone, so
      // what is shown is passed over before any is looked up.
      if (!record.isInstance || shown(type, record.object)) continue;
      if (SceneObject* object = record.object.Get()) object->SetActive(false);
    }
  }
}

void AvatarControlClip::FindPartParents(SceneObject& root) {
  Transform& under = root.transform();
  const uint32_t missing = m_SlotsLookedUp.Holds(under) ? m_MissingSlots : 0;
  m_MissingSlots = 0;
  // The slots are in part type order, as the map is: one walk of both finds each kept parent.
  auto kept = partParent.begin();
  for (const PartSlot& slot : c_Slots) {
    const int type = static_cast<int>(slot.type);
    const uint32_t bit = uint32_t{1} << type;
    while (kept != partParent.end() && kept->first < type) ++kept;
    const bool recorded = kept != partParent.end() && kept->first == type;
    if (recorded && kept->second) continue;
    // Still the empty record of a lookup in vain, in the tree it was made in.
    if (recorded && (missing & bit) != 0 && kept->second.instanceId() == 0) {
      m_MissingSlots |= bit;
      this->*slot.field = nullptr;
      continue;
    }
    const Handle<Transform> child = under.Find(slot.child);
    const Handle<Transform> direct = child && child->parent().Get() == &under ? child : nullptr;
    partParent[type] = direct;
    this->*slot.field = direct;
    if (!direct) m_MissingSlots |= bit;
  }
  m_SlotsLookedUp.Take(under);
}

Handle<Transform> AvatarControlClip::PartParent(int pType, SceneObject& root) const {
  const auto found = partParent.find(pType);
  return found != partParent.end() && found->second ? found->second : Handle<Transform>(&root.transform());
}

Handle<SceneObject> AvatarControlClip::Instance(PlayableGraph& graph, RecordMap& records,
                                                Handle<SceneObject> templateObject, Handle<Transform> under,
                                                bool givePostPlayback,
                                                const std::optional<RecordMap::iterator>& known,
                                                bool* madeOne) {
  // A record the caller found is taken without reading the template's name.
  if (known && *known != records.end() && (*known)->second.object) return (*known)->second.object;
  const std::string& name = templateObject->name();
  if (const auto found = known ? *known : records.find(name); found != records.end() && found->second.object)
    return found->second.object;
  if (madeOne) *madeOne = true;
  const Playable made = CustomTemplateControlPlayable::Create(graph, templateObject, under);
  auto* control = made.GetBehaviour<CustomTemplateControlPlayable>();
  if (givePostPlayback) control->postPlayback = postPlayback;
  records[name] = {control->templateInstance(), true};
  return control->templateInstance();
}

Handle<SceneObject> AvatarControlClip::Lent(RecordMap& records, Handle<SceneObject> templateObject) {
  const std::string& name = templateObject->name();
  if (const auto found = records.find(name); found != records.end() && found->second.object)
    return found->second.object;
  records[name] = {templateObject, false};
  return templateObject;
}

void AvatarControlClip::BuildParts(PlayableGraph& graph, SceneObject& root,
                                   AvatarControlBehaviour& behaviour) {
  behaviour.avatarParts.reserve(parts.size());
  // The part types come in order, as the maps keep them; a step that may call out (a record made or
  // dropped, a part moved) makes the next lookups whole ones.
  InOrder parents(partParent);
  InOrder bones(attBoneName);
  InOrder typeRecords(templateList);
  const auto calledOut = [&] { parents.CalledOut(), bones.CalledOut(), typeRecords.CalledOut(); };
  for (const AvatarPartInfo& entry : parts) {
    const int type = static_cast<int>(entry.ptype);
    const auto parent = parents.Find(type);
    const Handle<Transform> under =
        parent != partParent.end() && parent->second ? parent->second : Handle<Transform>(&root.transform());
    RecordMap& records = typeRecords[type];
    const SceneObject* const model = entry.sklTemplate.Get();
    const Seen seen = model ? DropRecords(records, model->name(), &entry) : Seen{};
    if (model && !seen.model && seen.skins == 0) calledOut();
    // What may call out is resolved first, and the entry is written whole after it.
    Handle<SceneObject> skeleton;
    // A walk that tells what it saw called nothing out: the template is still there.
    if (seen.model || entry.sklTemplate) {
      bool made = false;
      skeleton = Instance(graph, records, entry.sklTemplate, under, false, seen.model, &made);
      Transform& instance = skeleton->transform();
      if (made || instance.parent() != under) calledOut();
      instance.SetParent(under, false);
    }
    // A skin seen recorded as it is under its name is what lending it again gives.
    const auto lend = [&](const Handle<SceneObject>& skin, unsigned bit) -> Handle<SceneObject> {
      if (!skin) return nullptr;
      return seen.skins & bit ? skin : Lent(records, skin);
    };
    const Handle<SceneObject> body = lend(entry.bodyTemplate, c_BodySkin);
    const Handle<SceneObject> face = lend(entry.faceTemplate, c_FaceSkin);
    const Handle<SceneObject> hair = lend(entry.hairTemplate, c_HairSkin);
    Handle<SceneObject> boneEffect;
    if (entry.boneEffectTemplate) {
      bool made = false;
      boneEffect = Instance(graph, records, entry.boneEffectTemplate, under, false, {}, &made);
      if (made) calledOut();
    }
    AvatarPartInfo& resolved = behaviour.avatarParts.emplace_back();
    resolved.sklTemplate = skeleton;
    resolved.bodyTemplate = body;
    resolved.faceTemplate = face;
    resolved.hairTemplate = hair;
    resolved.boneEffectTemplate = boneEffect;
    resolved.ptype = entry.ptype;
    resolved.attType = entry.attType;
    const auto bone = bones.Find(type);
    resolved.attBoneName = bone != attBoneName.end() ? bone->second : entry.attBoneName;
  }
}

void AvatarControlClip::HandOverSpringManager() const {
  // Read without taking counts: nothing is called out before the manager is switched off, last.
  const XStoryAvatarNew* const avatar = m_control ? m_control->m_Avatar.get() : nullptr;
  const auto entry = avatar ? avatar->avatarParts().find(0) : XStoryAvatarNew::PartMap::const_iterator();
  auto* const body = avatar && entry != avatar->avatarParts().end()
                         ? dynamic_cast<XStoryAvatarBodyPart*>(entry->second.get())
                         : nullptr;
  if (!body || !body->transform) return;
  if (const Handle<SpringManager> springs = body->transform->sceneObject().GetComponent<SpringManager>()) {
    body->springManager = springs;
    springs->set_enabled(false);
  }
}

// Clip: run-time changes --------------------------------------------------------------------------

void AvatarControlClip::ChangePart(const AvatarPartInfo& part) {
  const auto avatar = m_control ? m_control->Avatar() : nullptr;
  if (!avatar || !ContainPartType(static_cast<int>(part.ptype))) return;
  const int type = static_cast<int>(part.ptype);
  const auto records = templateList.find(type);
  if (records == templateList.end()) return;
  const Handle<Director> director = m_control->director;
  const std::shared_ptr<PlayableGraph> graph = director ? director->playableGraph() : nullptr;
  const Handle<SceneObject> root = parent.Resolve<SceneObject>(director.Get());
  if (!graph || !root) return;
  const Handle<Transform> under = PartParent(type, *root);
  AvatarPartInfo resolved;
  if (part.sklTemplate) {
    resolved.sklTemplate = Instance(*graph, records->second, part.sklTemplate, under, true);
    resolved.sklTemplate->transform().SetParent(under, false);
  }
  if (part.bodyTemplate) resolved.bodyTemplate = Lent(records->second, part.bodyTemplate);
  if (part.faceTemplate) resolved.faceTemplate = Lent(records->second, part.faceTemplate);
  if (part.hairTemplate) resolved.hairTemplate = Lent(records->second, part.hairTemplate);
  // The avatar spreads a bone effect's children over the bones: it needs an instance of its own.
  if (part.boneEffectTemplate)
    resolved.boneEffectTemplate = Instance(*graph, records->second, part.boneEffectTemplate, under, true);
  resolved.ptype = part.ptype;
  resolved.attType = part.attType;
  resolved.attBoneName = part.attBoneName;
  m_control->OnAddPart(resolved);
}

void AvatarControlClip::RepalceParts(const AvatarPartInfo& part) {
  const auto entry = std::ranges::find(parts, part.ptype, &AvatarPartInfo::ptype);
  if (entry == parts.end()) return;
  if (part.sklTemplate) entry->sklTemplate = part.sklTemplate;
  if (part.bodyTemplate) entry->bodyTemplate = part.bodyTemplate;
  if (part.hairTemplate) entry->hairTemplate = part.hairTemplate;
  if (part.faceTemplate) entry->faceTemplate = part.faceTemplate;
  if (part.boneEffectTemplate) entry->boneEffectTemplate = part.boneEffectTemplate;
}

bool AvatarControlClip::ContainPartType(int pType) const {
  return std::ranges::any_of(
      parts, [pType](const AvatarPartInfo& entry) { return static_cast<int>(entry.ptype) == pType; });
}

Handle<SceneObject> AvatarControlClip::GetTemplate(const std::string& name, int pType) const {
  const auto records = templateList.find(pType);
  if (records == templateList.end()) return nullptr;
  const auto record = records->second.find(name);
  return record == records->second.end() ? nullptr : record->second.object;
}

Handle<SceneObject> AvatarControlClip::GetPTypeTemplate(int pType) const {
  if (!templateList.contains(pType)) return nullptr;
  const auto entry = std::ranges::find(parts, static_cast<PartType>(pType), &AvatarPartInfo::ptype);
  if (entry == parts.end() || !entry->sklTemplate) return nullptr;
  return GetTemplate(entry->sklTemplate->name(), pType);
}

void AvatarControlClip::Forget(RecordMap& records, RecordMap::iterator record) {
  if (record->second.isInstance && record->second.object) Destroy(record->second.object);
  records.erase(record);
}

void AvatarControlClip::ClearTemplatePartType(int pType, const std::string& name) {
  if (const auto records = templateList.find(pType); records != templateList.end())
    DropRecords(records->second, name, nullptr);
}

AvatarControlClip::Seen AvatarControlClip::DropRecords(RecordMap& records, const std::string& name,
                                                       const AvatarPartInfo* relent) {
  Seen seen;
  bool dropped = false;
  for (auto record = records.begin(); record != records.end();) {
    const auto next = std::next(record);
    // The model's own record, and a skin about to be lent again, stay whatever the search would
    // say: both are told by compares that are cheaper than searching the name for the model's.
    // A skin that the search would keep counts as lent again too, which is what lending it gives.
    if (SameText(record->first, name)) {
      seen.model = record;
    } else if (const unsigned skins = relent ? LentAgain(*record, *relent) : 0) {
      seen.skins |= skins;
    } else if (record->first.find(name) == std::string::npos) {
      Forget(records, record);
      dropped = true;
    }
    record = next;
  }
  // A destruction may call out, and what is called may change the records.
  return dropped ? Seen{} : seen;
}

unsigned AvatarControlClip::LentAgain(const RecordMap::value_type& record, const AvatarPartInfo& entry) {
  const auto& [name, recorded] = record;
  if (recorded.isInstance || !recorded.object) return 0;
  const std::pair<const Handle<SceneObject>&, unsigned> skins[] = {
      {entry.bodyTemplate, c_BodySkin}, {entry.faceTemplate, c_FaceSkin}, {entry.hairTemplate, c_HairSkin}};
  unsigned held = 0;
  for (const auto& [skin, bit] : skins) {
    if (skin == recorded.object && SameText(skin->name(), name)) held |= bit;
  }
  return held;
}

void AvatarControlClip::ClearPart() {
  for (auto& [type, records] : templateList) {
    while (!records.empty()) Forget(records, records.begin());
  }
  templateList.clear();
  partParent.clear();
  m_MissingSlots = 0;
}

void AvatarControlClip::AddHeadLock() {
  const auto avatar = m_control ? m_control->Avatar() : nullptr;
  const auto body = avatar ? std::dynamic_pointer_cast<XStoryAvatarBodyPart>(avatar->GetPart(0)) : nullptr;
  if (!body || !body->transform) return;
  SceneObject& holder = body->transform->sceneObject();
  Handle<XAvatarHeadLook> look = holder.GetComponent<XAvatarHeadLook>();
  if (!look) {
    XAvatarHeadLook& added = holder.AddComponent<XAvatarHeadLook>();
    added.rootNode = body->transform;
    BendingSegment neck;
    neck.firstTransform = body->GetBone("Bip001 Neck");
    neck.lastTransform = body->GetBone("Bip001 Head");
    neck.maxBendingAngle = 120;
    neck.maxAngleDifference = 0;
    neck.bendingMultiplier = 0;
    neck.responsiveness = 3;
    neck.thresholdAngleDifference = 0;
    added.segments = {neck};
    added.nonAffectedJoints = {{body->GetBone("Bip001 L Clavicle")}, {body->GetBone("Bip001 R Clavicle")}};
    added.defaultPos = Vector3(0, 2.2f, 0.5f);
    added.angleRange = 60;
    added.distanceRange = 10;
    added.overrideAnimation = true;
    added.set_enabled(false);
    look = &added;
  }
  body->headLook = look;
}

// Track -------------------------------------------------------------------------------------------

const ClassInfo* AvatarControlTrack::defaultClipType() const { return &ClassOf<AvatarControlClip>(); }

Playable AvatarControlTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/, int inputCount) {
  return graph.Add(AvatarControlMixerBehaviour(), inputCount);
}

}  // namespace waystone
