local curves = Host.CurveObjs.GetInstance()
curves:CreateCurves()
assert(Test.logged("请先初始化curves数据") == 1)

local rising = { 0, 0, 10, 10, 0, 0, 10, 100, 10, 10, 0, 0 }
for _, value in ipairs(rising) do
  curves:InitCurvesValue(7, value)
  curves:InitCurvesValue(8, value)
end
curves:InitCurvesValue(8, Host.Engine.WrapMode.Clamp)
curves:InitCurvesValue(8, Host.Engine.WrapMode.Loop)
curves:InitCurvesValue(9, 1)
for _, value in ipairs { 0, 0, 10, 10, 1, 0, 10, 100, 10, 10, 0, 1 } do curves:InitCurvesValue(10, value) end
curves:CreateCurves()

assert(curves.curveDic[7].length == 2 and curves.curveInfos.Count == 0)
assert(curves:GetCurveValue(7, 13) == 100 and curves:GetCurveValue(8, 13) == 30)
assert(curves:GetCurveValue(9, 1) == 0 and curves:GetCurveValue(1, 1) == 0)
-- The six numbers of a key end with its weights, which it keeps; six leave no room for a weighted mode.
local keys = curves.curveDic[10].keys
assert(keys[0].inWeight == 1 and keys[0].outWeight == 0 and keys[1].outWeight == 1)
assert(keys[0].weightedMode == Host.Engine.WeightedMode.None and curves:GetCurveValue(10, 13) == 100)
