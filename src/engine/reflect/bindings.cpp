/*
 * Describes the vector, rotation, matrix, color, shape, curve and random types to the registry
 * under names that start with Engine. Each BINDINGS block chains calls on the builder that the
 * registry returns for a type. DescribeVector holds what the three vector types share and hands
 * back its builder, so that each adds its own members. Where a C++ function is overloaded, Taking
 * picks the version by its parameter types.
 */
#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/reflect/describe.h"

// The math types of engine/base, which lies below descriptions.
namespace waystone {
namespace {

// The constructor is left to the caller because its number of arguments differs between the types,
// and so are z and w, which not every V has.
template <class V>
ClassBuilder<V> DescribeVector(Registry& registry, std::string_view path) {
  // The names with two underscores are those of Lua's operator metamethods. Lua calls __mul
  // whichever side the vector is on, so both orders are registered: v * 2 and 2 * v. For __unm Lua
  // passes the operand twice, which is why the lambda takes a second parameter and ignores it.
  return registry.Value<V>(path)
      .Field("x", &V::x, Stored)
      .Field("y", &V::y, Stored)
      .Property("magnitude", &V::magnitude)
      .Property("sqrMagnitude", &V::sqrMagnitude)
      .Property("normalized", &V::normalized)
      .StaticField("zero", &V::zero)
      .StaticField("one", &V::one)
      .Static("Dot", Taking<V, V>(&Dot))
      .Static("Distance", &Distance<V>)
      .Static("Angle", &Angle<V>)
      .Static("Lerp", &Lerp<V>)
      .Static("LerpUnclamped", &LerpUnclamped<V>)
      .Static("MoveTowards", &MoveTowards<V>)
      .Static("ClampMagnitude", &ClampMagnitude<V>)
      .Method("ToString", &V::ToString)
      .Static("__add", [](V a, V b) { return a + b; })
      .Static("__sub", [](V a, V b) { return a - b; })
      .Static("__mul", [](V v, float s) { return v * s; })
      .Static("__mul", [](float s, V v) { return v * s; })
      .Static("__div", [](V v, float s) { return v / s; })
      .Static("__unm", [](V v, V) { return -v; });
}

// Color::FromHtml yields a Color; returning it here converts the color inside the optional and
// keeps an empty result empty. ShortForm can then be given a function that yields a Color32.
std::optional<Color32> Color32FromHtml(std::string_view text) { return Color::FromHtml(text); }

}  // namespace

BINDINGS(Vectors) {
  DescribeVector<Vector2>(registry, "Engine.Vector2")
      .Constructor<float, float>(Defaults(0, 0))
      .StaticField("up", &Vector2::up)
      .StaticField("down", &Vector2::down)
      .StaticField("left", &Vector2::left)
      .StaticField("right", &Vector2::right)
      .Static("Scale", Taking<Vector2, Vector2>(&Scale));

  // Scale exists for Vector2 and Vector3, so its bare address would be ambiguous without Taking.
  DescribeVector<Vector3>(registry, "Engine.Vector3")
      .Constructor<float, float, float>(Defaults(0, 0, 0))
      .Field("z", &Vector3::z, Stored)
      .StaticField("up", &Vector3::up)
      .StaticField("down", &Vector3::down)
      .StaticField("left", &Vector3::left)
      .StaticField("right", &Vector3::right)
      .StaticField("forward", &Vector3::forward)
      .StaticField("back", &Vector3::back)
      .Static("Cross", &Cross)
      .Static("Scale", Taking<Vector3, Vector3>(&Scale))
      .Static("SignedAngle", &SignedAngle)
      .Static("ProjectOnPlane", &ProjectOnPlane);

  DescribeVector<Vector4>(registry, "Engine.Vector4")
      .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
      .Field("z", &Vector4::z, Stored)
      .Field("w", &Vector4::w, Stored);

  using Rotation = const Quaternion&;
  // The defaults end in 1, so a quaternion made without arguments is the identity rather than four
  // zeros, which would be no rotation. Vector3::up fills the last argument of LookRotation when it
  // is left out. __mul is registered twice: to combine two rotations and to turn a vector.
  registry.Value<Quaternion>("Engine.Quaternion")
      .Constructor<float, float, float, float>(Defaults(0, 0, 0, 1))
      .Field("x", &Quaternion::x, Stored)
      .Field("y", &Quaternion::y, Stored)
      .Field("z", &Quaternion::z, Stored)
      .Field("w", &Quaternion::w, Stored)
      .Property("eulerAngles", &Quaternion::eulerAngles)
      .Property("inverse", &Quaternion::inverse)
      .StaticField("identity", &Quaternion::identity)
      .Static("Euler", Taking<float, float, float>(&Quaternion::Euler))
      .Static("Euler", Taking<Vector3>(&Quaternion::Euler))
      .Static("AngleAxis", &Quaternion::AngleAxis)
      .Static("LookRotation", &Quaternion::LookRotation, Defaults(Vector3::up))
      .Static("FromToRotation", &Quaternion::FromToRotation)
      .Static("Angle", [](Rotation a, Rotation b) { return Angle(a, b); })
      .Static("Slerp", Taking<Rotation, Rotation, float>(&Slerp))
      .Static("RotateTowards", &RotateTowards)
      .Method("ToString", &Quaternion::ToString)
      .Static("__mul", [](Rotation a, Rotation b) { return a * b; })
      .Static("__mul", [](Rotation rotation, Vector3 v) { return rotation * v; });

  // No constructor or field is described here: TRS builds a matrix, and the product and inverse
  // derive others from it.
  registry.Value<Matrix4x4>("Engine.Matrix4x4")
      .Static("TRS", &Matrix4x4::TRS)
      .Property("inverse", &Matrix4x4::inverse)
      .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint)
      .Method("MultiplyVector", &Matrix4x4::MultiplyVector)
      .Static("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; });
}

BINDINGS(Colors) {
  // The single default belongs to the last argument: Color(1, 0, 0) has alpha 1. Multiplying by a
  // number is registered only with the color on the left, unlike for vectors.
  registry.Value<Color>("Engine.Color")
      .Constructor<float, float, float, float>(Defaults(1))
      .ShortForm<&Color::FromHtml>()
      .Field("r", &Color::r, Stored)
      .Field("g", &Color::g, Stored)
      .Field("b", &Color::b, Stored)
      .Field("a", &Color::a, Stored)
      .StaticField("clear", &Color::clear)
      .StaticField("white", &Color::white)
      .StaticField("black", &Color::black)
      .StaticField("gray", &Color::gray)
      .StaticField("red", &Color::red)
      .StaticField("green", &Color::green)
      .StaticField("blue", &Color::blue)
      .StaticField("yellow", &Color::yellow)
      .Static("FromHtml", &Color::FromHtml)
      .Static("Lerp", &Lerp<Color>)
      .Method("ToHtml", &Color::ToHtml, Defaults(false))
      .Method("ToString", &Color::ToString)
      .Static("__add", [](Color a, Color b) { return a + b; })
      .Static("__sub", [](Color a, Color b) { return a - b; })
      .Static("__mul", [](Color a, Color b) { return a * b; })
      .Static("__mul", [](Color color, float s) { return color * s; });

  // Channels are bytes here, so the default alpha is 255, where Color has 1. No arithmetic is
  // described; ToColor leads to the type that has it.
  registry.Value<Color32>("Engine.Color32")
      .Constructor<uint8_t, uint8_t, uint8_t, uint8_t>(Defaults(255))
      .ShortForm<&Color32FromHtml>()
      .Field("r", &Color32::r, Stored)
      .Field("g", &Color32::g, Stored)
      .Field("b", &Color32::b, Stored)
      .Field("a", &Color32::a, Stored)
      .Method("ToColor", &Color32::ToColor);
}

BINDINGS(Geometry) {
  // Without defaults, all four numbers must be given. The corners, size and center are described
  // without a setter, so changes go through the four fields.
  registry.Value<Rect>("Engine.Rect")
      .Constructor<float, float, float, float>()
      .Field("x", &Rect::x, Stored)
      .Field("y", &Rect::y, Stored)
      .Field("width", &Rect::width, Stored)
      .Field("height", &Rect::height, Stored)
      .Property("xMax", &Rect::xMax)
      .Property("yMax", &Rect::yMax)
      .Property("min", &Rect::min)
      .Property("max", &Rect::max)
      .Property("size", &Rect::size)
      .Property("center", &Rect::center)
      .Method("Contains", &Rect::Contains)
      .Method("Overlaps", &Rect::Overlaps);

  registry.Value<Bounds>("Engine.Bounds")
      .Constructor<Vector3, Vector3>()
      .Field("center", &Bounds::center, Stored)
      .Field("extents", &Bounds::extents, Stored)
      .Property("min", &Bounds::min)
      .Property("max", &Bounds::max)
      .Property("size", &Bounds::size)
      .Method("Contains", &Bounds::Contains)
      .Method("Intersects", &Bounds::Intersects);

  // Casts measure distance along the direction, and Sweep relies on its length being 1. A script
  // may move the origin but needs a new Ray for another direction.
  registry.Value<Ray>("Engine.Ray")
      .Constructor<Vector3, Vector3>()
      .Field("origin", &Ray::origin)
      .Field("direction", &Ray::direction, ReadOnly)
      .Method("GetPoint", &Ray::GetPoint);
}

BINDINGS(Curves) {
  // The two defaults fill the last two arguments, so two numbers are enough. weightedMode is no
  // constructor argument and is set through its field.
  registry.Value<Keyframe>("Engine.Keyframe")
      .Constructor<float, float, float, float>(Defaults(0, 0))
      .Field("time", &Keyframe::time, Stored)
      .Field("value", &Keyframe::value, Stored)
      .Field("inTangent", &Keyframe::inTangent, Stored)
      .Field("outTangent", &Keyframe::outTangent, Stored)
      .Field("inWeight", &Keyframe::inWeight, Stored)
      .Field("outWeight", &Keyframe::outWeight, Stored)
      .Field("weightedMode", &Keyframe::weightedMode, Stored);

  registry.Enum<WeightedMode>("Engine.WeightedMode")
      .Value("None", WeightedMode::None)
      .Value("In", WeightedMode::In)
      .Value("Out", WeightedMode::Out)
      .Value("Both", WeightedMode::Both);

  registry.Enum<WrapMode>("Engine.WrapMode")
      .Value("Clamp", WrapMode::Clamp)
      .Value("Loop", WrapMode::Loop)
      .Value("PingPong", WrapMode::PingPong);

  // Writing keys calls set_keys, whereas the wrap modes are plain fields that are written
  // directly.
  registry.Class<AnimationCurve>("Engine.AnimationCurve")
      .Constructor<>()
      .Constructor<std::vector<Keyframe>>()
      .Property("keys", &AnimationCurve::keys, &AnimationCurve::set_keys, Stored)
      .Field("preWrapMode", &AnimationCurve::preWrapMode, Stored)
      .Field("postWrapMode", &AnimationCurve::postWrapMode, Stored)
      .Property("length", &AnimationCurve::length)
      .Static("Linear", &AnimationCurve::Linear)
      .Static("EaseInOut", &AnimationCurve::EaseInOut)
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Method("AddKey", &AnimationCurve::AddKey);

  // Everything described here is static, with no constructor. Range is registered once for int and
  // once for float.
  registry.Class<Random>("Engine.Random")
      .Static("Seed", &Random::Seed)
      .Static("Value", &Random::Value)
      .Static("Range", Taking<int, int>(&Random::Range))
      .Static("Range", Taking<float, float>(&Random::Range));
}

}  // namespace waystone
