/*
 * Publishes two components and one enum to the registry by string name, tying each name to a
 * member pointer so that code holding just the name can read, write or call the member. The
 * behaviour stays in the classes, and a renamed member needs its string kept for callers that look
 * it up.
 */
#include "engine/reflect/describe.h"
#include "features/battleground/battle_tormeld_manager.h"
#include "features/battleground/battleground_item_renderer.h"

namespace waystone {

BINDINGS(Battleground) {
  using Item = BattlegroundItemRenderer;
  // Values written to m_dir before the item starts are lost, since OnStart picks a random
  // direction; radius is likewise replaced by the width when there is a rectangle. Dir and m_dir
  // reach the same vector.
  registry.Class<Item, Component>("BattlegroundItemRenderer")
      .Field("isPlay", &Item::isPlay, Stored)
      .Field("isCollision", &Item::isCollision, Stored)
      .Field("isStatic", &Item::isStatic, Stored)
      .Field("minPosX", &Item::minPosX, Stored)
      .Field("maxPosX", &Item::maxPosX, Stored)
      .Field("minPosY", &Item::minPosY, Stored)
      .Field("maxPosY", &Item::maxPosY, Stored)
      .Field("m_listView", &Item::m_listView)
      .Field("m_rectTrans", &Item::m_rectTrans)
      .Field("m_dir", &Item::m_dir)
      .Property("Dir", &Item::Dir, &Item::set_Dir)
      .Field("speed", &Item::speed)
      .Field("radius", &Item::radius)
      .Method("SetListView", &Item::SetListView);

  using Shaker = BattleTormeldManager;
  // ShakeCameraByDir also runs from OnLateUpdate during a shake, so calling it by name adds a
  // second step to that frame and ends the shake sooner, unless isSimulate holds the clock.
  registry.Class<Shaker, Component>("BattleTormeldManager")
      .Field("mIsShake", &Shaker::mIsShake)
      .StaticField("tmpVector3", &Shaker::tmpVector3)
      .Field("listViewTrans", &Shaker::listViewTrans, Stored)
      .Field("OnFinish", &Shaker::OnFinish)
      .Field("mShakeOrient", &Shaker::mShakeOrient, Stored)
      .Field("mPeriod", &Shaker::mPeriod, Stored)
      .Field("mShakeTime", &Shaker::mShakeTime, Stored)
      .Field("mMaxWave", &Shaker::mMaxWave, Stored)
      .Field("mMinWave", &Shaker::mMinWave, Stored)
      .Field("mOffPeriod", &Shaker::mOffPeriod, Stored)
      .Field("isSimulate", &Shaker::isSimulate, Stored)
      .Field("mbRest", &Shaker::mbRest, Stored)
      .Field("mDefaultPos", &Shaker::mDefaultPos)
      .Field("mShakeDir", &Shaker::mShakeDir)
      .Field("mCurTime", &Shaker::mCurTime)
      .Method("ShakeScreen", &Shaker::ShakeScreen)
      .Method("ShakeCameraByDir", &Shaker::ShakeCameraByDir);
  // ShakeScreen casts its stype to this enum, which counts from 1: 2 is vertical, 4 is curve.
  registry.Enum<Shaker::ShakeOrient>("BattleTormeldManager.ShakeOrient")
      .Value("horizontal", Shaker::ShakeOrient::horizontal)
      .Value("vertical", Shaker::ShakeOrient::vertical)
      .Value("forward", Shaker::ShakeOrient::forward)
      .Value("curve", Shaker::ShakeOrient::curve);
}

}  // namespace waystone
