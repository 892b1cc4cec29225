local Engine = Host.Engine
local Physics, Ray, Vector3 = Engine.Physics, Engine.Ray, Engine.Vector3

local function place(name, class, z, scale)
  local object = Engine.SceneObject(name)
  object.transform.position = Vector3(0, 0, z)
  object.transform.localScale = scale or Vector3.one
  return object:AddComponent(class)
end

local function names(hits)
  local list = {}
  for _, hit in pairs(hits) do list[#list + 1] = ("%s %.1f"):format(hit.collider.name, hit.distance) end
  return table.concat(list, ", ")
end

local box = place("box", Engine.BoxCollider, 5, Vector3(1, 1, 4))
local sphere = place("sphere", Engine.SphereCollider, 10, Vector3(1, 2, 1))
local capsule = place("capsule", Engine.CapsuleCollider, 20)
capsule.direction, capsule.height = 2, 6
local ahead = Ray(Vector3.zero, Vector3.forward)

assert(names(Physics.RaycastAll(ahead)) == "box 3.0, sphere 9.0, capsule 17.0")
assert(names(Physics.SphereCastAll(ahead, 1, 10)) == "box 2.0, sphere 8.0")
assert(Physics.Raycast(ahead, 2.9) == nil and Physics.Raycast(Ray(Vector3.zero, Vector3.zero)) == nil)
local hit = Physics.Raycast(ahead)
Test.near(hit.point, Vector3(0, 0, 3), 0.01)
Test.near(hit.normal, Vector3.back, 0.01)
Test.near(Physics.BoxCast(Ray(Vector3(0.9, 0, 0), Vector3.forward), Vector3.one / 2).distance, 2.5, 0.01)

-- From inside the box.
local inside = Ray(Vector3(0, 0, 5), Vector3.forward)
assert(Physics.Raycast(inside).collider == sphere and Physics.SphereCast(inside, 0.2).collider == sphere)
assert(names(Physics.SphereCastAll(inside, 0.5, 5)) == "box 0.0, sphere 3.5")

-- Each change shows in the very next query.
box.sceneObject.layer, sphere.isTrigger = 9, true
assert(Physics.Raycast(ahead, nil, ~(1 << 9), false).collider == capsule)
local carrier = Engine.SceneObject("carrier").transform
box.transform.parent = carrier
carrier.eulerAngles = Vector3(0, 90, 0)
assert(Physics.Raycast(ahead).collider == sphere)
Test.near(box.bounds.max, Vector3(7, 0.5, 0.5), 0.01)
assert(Physics.OverlapBox(Vector3(7.4, 0, 0), Vector3.one / 2)[0] == box)
assert(Physics.OverlapBox(Vector3(7.6, 0, 0), Vector3.one / 2).Count == 0)
sphere.enabled = false
Engine.Object.DestroyImmediate(capsule.sceneObject)
assert(Physics.Raycast(ahead) == nil)

-- A scaled and tilted mesh.
local ground = place("ground", Engine.MeshCollider, 100, Vector3(2, 1, 2))
ground.sharedMesh, ground.transform.eulerAngles = Engine.Resources.Load("Plane"), Vector3(0, 0, 45)
Test.near(Physics.Raycast(Ray(Vector3(6, 50, 100), Vector3.down)).point, Vector3(6, 6, 100), 0.01)
assert(Physics.Raycast(Ray(Vector3(8, 50, 100), Vector3.down)) == nil)
assert(Physics.OverlapBox(Vector3(1, 1, 100), Vector3.one)[0] == ground)
ground.enabled, box.enabled = false, false

-- A ray from any side lands on the very surface, also of a wide floor. The shapes are turned and lie off the origin.
for _, case in ipairs {
  { Engine.BoxCollider, size = Vector3(2000, 1, 2000), point = Vector3(700, 0.5, -3), normal = Vector3.up },
  { Engine.BoxCollider, point = Vector3(-0.5, 0.45, 0.4), normal = Vector3.left },
  { Engine.SphereCollider, point = Vector3(0.3, 0, -0.4), normal = Vector3(0.6, 0, -0.8) },
  { Engine.CapsuleCollider, point = Vector3(0.3, 0.2, -0.4), normal = Vector3(0.6, 0, -0.8) },
  { Engine.CapsuleCollider, point = Vector3(0.3, -0.9, 0), normal = Vector3(0.6, -0.8, 0) },
} do
  local collider = place("target", case[1], 30)
  if case.size then collider.size = case.size end
  collider.transform.eulerAngles = Vector3(20, 30, 0)
  local point, normal = collider.transform:TransformPoint(case.point), collider.transform:TransformDirection(case.normal)
  for angle = 0, 6 do
    local back = normal * 3 + Vector3(math.cos(angle), math.sin(angle), 0) * 2
    local landing = Physics.Raycast(Ray(point + back, -back))
    Test.near(landing.point, point, 0.001)
    Test.near(landing.normal, normal, 0.001)
  end
  collider.enabled = false
end

-- A capsule between the centres of its ends; spheres and capsules that overlap; triggers count when asked.
local near = place("near", Engine.BoxCollider, 300)
local beyond = place("beyond", Engine.SphereCollider, 306)
beyond.isTrigger = true
local left, right = Vector3(-1, 0, 295), Vector3(1, 0, 295)
Test.near(Physics.CapsuleCast(left, right, 0.5, Vector3.forward).distance, 4, 0.01)
assert(names(Physics.CapsuleCastAll(left, right, 0.5, Vector3.forward, 20)) == "near 4.0, beyond 10.0")
assert(names(Physics.CapsuleCastAll(left, right, 0.5, Vector3.forward, 20, -1, false)) == "near 4.0")
assert(Physics.CapsuleCast(Vector3(2, 0, 295), Vector3(3, 0, 295), 0.4, Vector3.forward) == nil)
for _, case in ipairs {
  { name = "a sphere over both", count = 2, shape = function(t) return Physics.OverlapSphere(Vector3(0, 0, 303), 3, -1, t) end },
  { name = "a sphere, not triggers", count = 1, triggers = false, shape = function(t) return Physics.OverlapSphere(Vector3(0, 0, 303), 3, -1, t) end },
  { name = "a capsule in the gap", count = 0, shape = function(t) return Physics.OverlapCapsule(Vector3(0, 0, 301), Vector3(0, 0, 304), 0.2, -1, t) end },
  { name = "a capsule into the sphere", count = 1, shape = function(t) return Physics.OverlapCapsule(Vector3(0, 0, 301), Vector3(0, 0, 305.4), 0.2, -1, t) end },
  { name = "a turned capsule", count = 1, shape = function(t) return Physics.OverlapCapsule(Vector3(-3, 0, 300), Vector3(3, 0, 300), 0.1, -1, t) end },
} do
  local triggers = case.triggers
  if triggers == nil then triggers = true end
  assert(case.shape(triggers).Count == case.count, case.name)
end
