/*
 * Registers the two avatar test components and the hero player asset under their names. In the
 * test components the name lists carry the Stored mark, while the avatar handle and the indices do
 * not, since the components set those as they run.
 */
#include "avatar/developer/hero_player_library.h"
#include "avatar/developer/xavatar_test.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarDeveloperTools) {
  registry.Class<XAvatarTest, Component>("XAvatarTest")
      .Field("bodys", &XAvatarTest::bodys, Stored)
      .Field("hairs", &XAvatarTest::hairs, Stored)
      .Field("xavatar", &XAvatarTest::xavatar)
      .Field("bodyIdx", &XAvatarTest::bodyIdx)
      .Field("hairidx", &XAvatarTest::hairidx)
      .Method("ChangeBody", &XAvatarTest::ChangeBody)
      .Method("Activate", &XAvatarTest::Activate)
      .Method("SetSkeletonAndBody", &XAvatarTest::SetSkeletonAndBody)
      .Method("ChangeHead", &XAvatarTest::ChangeHead);

  // The key-driven component registers no methods, as its work happens in OnUpdate. Its bodyType
  // is Stored because no code of the component assigns it.
  registry.Class<XAvatarTestQuality, Component>("XAvatarTestQuality")
      .Field("bodys", &XAvatarTestQuality::bodys, Stored)
      .Field("hairs", &XAvatarTestQuality::hairs, Stored)
      .Field("xavatar", &XAvatarTestQuality::xavatar)
      .Field("bodyIdx", &XAvatarTestQuality::bodyIdx)
      .Field("hairidx", &XAvatarTestQuality::hairidx)
      .Field("effectVisible", &XAvatarTestQuality::effectVisible)
      .Field("bodyType", &XAvatarTestQuality::bodyType, Stored)
      .Field("isexName", &XAvatarTestQuality::isexName);

  // An asset is made through a factory here, unlike the components above.
  registry.Class<HeroPlayerLibrary, Asset>("HeroPlayerLibrary")
      .Factory([] { return MakeAsset<HeroPlayerLibrary>(); })
      .Static("GetHeroPlayerLibrary", &HeroPlayerLibrary::GetHeroPlayerLibrary);
}

}  // namespace waystone
