/*
 * Registers the floating controls with the reflection registry, pairing each name string with a
 * member pointer. The strings are independent of the C++ names: renaming a member breaks the
 * pointer at compile time, but nothing here checks the string. One block covers three components,
 * the nested enum of the first and the plain record that the second works on.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/floating/font_test.h"
#include "ui/controls/floating/xdan_mu.h"
#include "ui/controls/floating/xfloat_texts.h"

namespace waystone {

BINDINGS(FloatingTexts) {
  using Floats = XFloatTexts;
  registry.Class<Floats, Component>("XGUI.XFloatTexts")
      .Field("showEditor", &Floats::showEditor, Stored)
      .Field("template", &Floats::m_template, Stored)
      .Field("direction", &Floats::direction, Stored)
      .Field("interval", &Floats::interval, Stored)
      .Field("speed", &Floats::speed, Stored)
      .Field("fadeSpeed", &Floats::fadeSpeed, Stored)
      .Field("fadeDelay", &Floats::fadeDelay, Stored)
      .Field("startPos", &Floats::startPos, Stored)
      .Method("Show", &Floats::Show)
      .Method("Clear", &Floats::Clear);
  // The type of the `direction` field above, registered under the name of its class.
  registry.Enum<Floats::FloatDir>("XGUI.XFloatTexts.FloatDir")
      .Value("UP", Floats::FloatDir::UP)
      .Value("DOWN", Floats::FloatDir::DOWN);

  // The one class here without a Component base: its records are filled by the caller and handed
  // over through XDanMu::SetParam. XDanMu::Move writes `text`.
  registry.Class<DanMuParam>("DanMuParam")
      .Constructor<>()
      .Field("content", &DanMuParam::content)
      .Field("sourceX", &DanMuParam::sourceX)
      .Field("sourceY", &DanMuParam::sourceY)
      .Field("targetX", &DanMuParam::targetX)
      .Field("delay", &DanMuParam::delay)
      .Field("duration", &DanMuParam::duration)
      .Field("text", &DanMuParam::text)
      .Field("outlineColor", &DanMuParam::outlineColor);
  // `mTasks` runs in step with the private m_RunTexts, which is not registered. Adding or removing
  // entries through this field alone would break the pairing that XDanMu::Finish searches by
  // index.
  registry.Class<XDanMu, Component>("XDanMu")
      .Field("textTemplate", &XDanMu::textTemplate, Stored)
      .Field("maxTaskCnt", &XDanMu::maxTaskCnt)
      .Field("mTaskCnt", &XDanMu::mTaskCnt)
      .Field("mTasks", &XDanMu::mTasks)
      .Method("SetParam", &XDanMu::SetParam)
      .Method("Play", &XDanMu::Play)
      .Method("Cancel", &XDanMu::Cancel);

  // The three counters decide how far down the next row of each column goes; Clear1 to Clear3
  // reset them along with the rows.
  registry.Class<FontTest, Component>("FontTest")
      .Field("oulineCount", &FontTest::oulineCount)
      .Field("underlayCount", &FontTest::underlayCount)
      .Field("mixCount", &FontTest::mixCount)
      .Field("outlineTrans", &FontTest::outlineTrans, Stored)
      .Field("shadowTrans", &FontTest::shadowTrans, Stored)
      .Field("mixrans", &FontTest::mixrans, Stored)
      .Field("template1", &FontTest::template1, Stored)
      .Field("template2", &FontTest::template2, Stored)
      .Field("template3", &FontTest::template3, Stored)
      .Field("outline1", &FontTest::outline1, Stored)
      .Field("outline2", &FontTest::outline2, Stored)
      .Field("shadow1", &FontTest::shadow1, Stored)
      .Field("shadow2", &FontTest::shadow2, Stored)
      .Field("mix1", &FontTest::mix1, Stored)
      .Field("mix2", &FontTest::mix2, Stored)
      .Method("AddOutline", &FontTest::AddOutline)
      .Method("AddShadow", &FontTest::AddShadow)
      .Method("AddMix", &FontTest::AddMix)
      .Method("AddDefault1", &FontTest::AddDefault1)
      .Method("AddDefault2", &FontTest::AddDefault2)
      .Method("AddDefault3", &FontTest::AddDefault3)
      .Method("Clear1", &FontTest::Clear1)
      .Method("Clear2", &FontTest::Clear2)
      .Method("Clear3", &FontTest::Clear3);
}

}  // namespace waystone
