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
curves:CreateCurves()

assert(curves.curveDic[7].length == 2 and curves.curveInfos.Count == 0)
assert(curves:GetCurveValue(7, 13) == 100 and curves:GetCurveValue(8, 13) == 30)
assert(curves:GetCurveValue(9, 1) == 0 and curves:GetCurveValue(1, 1) == 0)
