/*
 * Publishes the card component to the registry by string name: its fields, the shared scratch
 * colour and the methods that dress it. Names are tied to member pointers, so a call by name runs
 * the same code as a direct one. The block pool and the shader property ids are left out and
 * cannot be reached this way.
 */
#include "engine/reflect/describe.h"
#include "features/cards/card_transform_item.h"

namespace waystone {

BINDINGS(Cards) {
  using Card = CardTransformItem;
  // SetMaterialVector4Property is registered twice under one name, for a list of properties and
  // for a single one. Taking spells out the parameter types because a bare member pointer to an
  // overloaded method would be ambiguous.
  registry.Class<Card, Component>("CardTransformItem")
      .Field("renderer", &Card::renderer)
      .Field("sprite", &Card::sprite)
      .Field("kabei", &Card::kabei, Stored)
      .Field("materialArr", &Card::materialArr, Stored)
      .Field("tempVec4", &Card::tempVec4)
      .Field("m_PropertyNames", &Card::m_PropertyNames)
      .StaticField("s_temp_color", &Card::s_temp_color)
      .Method("SetHeroIcon", &Card::SetHeroIcon)
      .Method("SetElement", &Card::SetElement)
      .Method("SetCareer", &Card::SetCareer)
      .Method("SetCareerColor", &Card::SetCareerColor)
      .Method("SetGray", &Card::SetGray)
      .Method("SetCareerMaterial", &Card::SetCareerMaterial)
      .Method("TweenFade", &Card::TweenFade)
      .Method("SetMaterialTextureProperty", &Card::SetMaterialTextureProperty)
      .Method("SetMaterialVector4Property",
              Taking<Handle<SceneObject>, const std::string&, const std::vector<std::string>&, Vector4>(
                  &Card::SetMaterialVector4Property))
      .Method("SetMaterialVector4Property",
              Taking<Handle<SceneObject>, const std::string&, const std::string&, Vector4>(
                  &Card::SetMaterialVector4Property))
      .Method("SetMultiColorProperty", &Card::SetMultiColorProperty)
      .Method("SetMultiMaterial", &Card::SetMultiMaterial)
      .Method("GetMaterialPropertyBlock", &Card::GetMaterialPropertyBlock);
}

}  // namespace waystone
