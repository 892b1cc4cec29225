{
  "note": "What every screen starts from: 720 units fit the shorter side, upright or not.",
  "layer": "UI", "size": 720, "Canvas": { "renderMode": "ScreenSpaceOverlay" }, "GraphicRaycaster": {},
  "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" }
}
