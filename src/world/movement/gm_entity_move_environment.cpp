/*
 * Sorts an entity into walking, swimming, diving or flying by its height over water and floor, and
 * makes the steering step that depends on the result. Check3DEnvState measures, stores the class
 * and reports changes through State_OnChange. Move_UpdateVHZ reads the stored class to limit
 * descent and to decide whether the heading keeps its vertical part.
 */
#include <exception>

#include "core/camera/xcamera.h"
#include "engine/base/log.h"
#include "engine/input/virtual_input.h"
#include "engine/objects/time.h"
#include "engine/physics/character_controller.h"
#include "scene/maps/xscene.h"
#include "world/entity/gm_entity_define.h"
#include "world/movement/gm_entity_move.h"
#include "world/queries/big_world_utility.h"

namespace waystone {
namespace {

int Layers(int a, int b) { return (1 << a) | (1 << b); }

}  // namespace

// --- Swimming and flying ---

void GMEntityMove::State_OnChange(StateType state, StateType lastState) {
  if (const auto event = onEnvStateChangeEvent) {
    try {
      event(m_Entity.entityId(), static_cast<int>(state), static_cast<int>(lastState));
    } catch (const std::exception& failure) {
      // Unlike the other script calls, this one's failure goes to the engine's plain log.
      Log::Error(failure.what());
    }
  }
}

// Estate_Release also clears useAxisYMove, so the entity's own setting is saved first and put back
// afterwards.
void GMEntityMove::State_Init() {
  const bool axis = m_Entity.useAxisYMove;
  Estate_Release();
  m_Entity.useAxisYMove = axis;
}

void GMEntityMove::Estate_Release() {
  m_Envstate = StateType::NORMAL;
  // NIL matches no real class, so the next check that settles on one counts as a change and is
  // reported.
  m_LastState = StateType::NIL;
  m_Entity.useAxisYMove = false;
  isCheck3D = isCheckWater = isCheckFly = move_Special = isMinFly = isCanDiving = false;
}

void GMEntityMove::Check3DEnvState() {
  const auto scene = XScene::activeXScene();
  Transform* root = Root();
  if (!scene || scene->isLoading || !root) return;
  const Vector3 p = root->position();
  const float axis = VirtualInput::GetAxis("VectorZ");
  float w = -1;
  const bool water = BigWorldUtility::CalculateWaterSurface(p.x, p.y, p.z, w);
  float f = -9999;
  const bool floor = BigWorldUtility::GetFloorHeight(p.x, p.y, p.z, f);
  // With no floor the value has to stay far down, so that the water test below can still pass.
  if (!floor) f = -9999;
  const StateType previous = m_LastState;
  StateType next = previous;
  const auto comeDown = [&] {
    const bool down = axis < 0 || flyGoDown;
    if (down) flyGoDown = false;
    return down;
  };
  // Here w is the height above the surface, so p.y - w is the surface and must lie over the floor.
  // With the default limits, 0.2 gives SWIM, -0.3 DIVING and 4 FLY; at 1 a swimmer stays one and a
  // flyer must ask to come down.
  if (isCheckWater && water && f < p.y - w) {
    if (w < 0.5f) {
      next = w > downWaterDis ? StateType::SWIM : StateType::DIVING;
    } else if (w < upWaterDis) {
      if (previous == StateType::FLY) {
        if (comeDown()) next = StateType::SWIM;
      } else if (previous != StateType::SWIM) {
        next = StateType::NORMAL;
      }
    } else {
      next = StateType::FLY;
    }
    if (previous == StateType::SWIM && floor != isCanDiving) {
      isCanDiving = floor;
      if (const auto event = onCanDivingEvent) event(m_Entity.entityId(), floor);
    }
  } else if (isCheckFly && floor) {
    const float a = p.y - f;
    if (a >= 0) {
      // Flight begins at upFloorDis but does not end there: at 2 units under a limit of 3, a flyer
      // stays FLY until told to descend, while a walker stays NORMAL.
      if (a >= upFloorDis) {
        next = StateType::FLY;
      } else if (axis < 0 || flyGoDown || previous != StateType::FLY) {
        flyGoDown = false;
        next = StateType::NORMAL;
      } else {
        next = StateType::FLY;
      }
    }
  } else if (isCheckFly) {
    next = StateType::FLY;
  } else {
    next = StateType::NORMAL;
  }
  const float now = Time::time();
  CDs = now - m_LastReportTime;
  const auto wet = [](StateType s) { return s == StateType::SWIM || s == StateType::DIVING; };
  // A flip between SWIM and DIVING within 0.3 s of the last report raises no event, so bobbing at
  // the surface does not flood the scripts.
  if (next != previous && !(wet(next) && wet(previous) && CDs < 0.3f)) {
    m_Envstate = next;
    State_OnChange(next, previous);
    m_LastReportTime = now;
    CDs = 0;
  }
  m_Envstate = next;
  m_LastState = next;
}

Vector3 GMEntityMove::ConverstDirectionZ(float h, float v, float /*z*/) const {
  Vector2 d{h, v};
  // Only longer input is shortened: (1, 1) becomes about (0.71, 0.71), while a half push keeps its
  // strength.
  if (d.magnitude() > 1) d = d.normalized();
  const Handle<Transform> camera = XCamera::mainCameraTransform();
  if (!camera) return {d.x, 0, d.y};
  const Vector3 vertical = move_Special ? Vector3::down : camera->up();
  return d.x * camera->right() + d.y * Scale(vertical, m_Move_AxisY_Vector3).normalized();
}

void GMEntityMove::Move_UpdateVHZ(float deltaTime) {
  Transform* root = Root();
  m_Entity.Move_UpdateRotation(deltaTime);
  if (!root) return;
  if (StopWhenStill(deltaTime)) return;
  EnsureStarted();
  const Vector3 step = m_Move_Diraction * deltaTime * m_Entity.moveSpeed;
  const Vector3 current = root->localPosition();
  const Vector3 next = current + step;
  float dy = step.y;
  if (m_Entity.useAxisYMove) {
    if (m_Envstate == StateType::FLY) {
      const auto& values = GMEntityDefine::values();
      float g = 0;
      Vector3 normal;
      if (BigWorldUtility::GetCustomHeightEx(next.x, next.y, next.z, g, normal,
                                             Layers(values.floorLayer, values.waterSurface))) {
        const float a = current.y - g;
        // Within upFloorDis + 1 of the ground the descent is dropped and sideways motion stays.
        // isMinFly limits the event to once per entry, except that holding the down axis raises it
        // on each such step.
        if (dy < 0 && a > 0 && a < upFloorDis + 1) {
          dy = 0;
          const float axis = VirtualInput::GetAxis("VectorZ");
          if (axis < 0 && isMinFly) isMinFly = false;
          if (const auto event = onMinFlyHeightEvent; event && !isMinFly) {
            isMinFly = true;
            event(m_Entity.entityId(), axis < 0);
          }
        } else {
          isMinFly = false;
        }
      }
    }
    if (const auto controller = m_Entity.moveCharacterController()) controller->Move({step.x, dy, step.z});
  }
  const bool heights = m_Entity.useAxisYMove && !moveMoveingUD && m_Envstate != StateType::DIVING;
  Vector3 turn = next - current;
  if (!heights) turn.y = 0;
  m_Entity.m_Move_TargetDiraction = turn;
  // A zero turn has no direction to look along, so the previous target rotation stays.
  if (turn != Vector3::zero) m_Entity.m_Move_TargetQuaternion = Quaternion::LookRotation(turn);
  Move_OnUpdate();
}

}  // namespace waystone
