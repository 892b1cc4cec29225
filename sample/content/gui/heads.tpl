{
  "note": "The canvas of the head displays, under the screens: it takes no touches.",
  "layer": "UI", "size": 720, "Canvas": { "renderMode": "ScreenSpaceOverlay", "sortingOrder": -1 },
  "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" }
}
