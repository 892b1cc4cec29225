{
  "layer": "UI", "size": 720,
  "Canvas": { "renderMode": "ScreenSpaceOverlay", "sortingOrder": 1000 },
  "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 720], "screenMatchMode": "Expand" },
  "GraphicRaycaster": {},
  "children": [
    { "name": "child", "anchor": "stretch", "Image": { "color": "#0d151db0" }, "children": [
      { "name": "Bg", "anchor": "center", "size": [600, 380], "Image": { "color": "#24364a" }, "children": [
        { "name": "Rule", "anchor": "stretch-top", "size": [0, 4], "Image": { "color": "#f0b85a" } },
        { "name": "Text", "anchor": "top", "size": [440, 50], "position": [0, -24],
          "Text": { "fontSize": 32, "color": "#f0b85a", "alignment": "MiddleCenter" } },
        { "name": "context", "anchor": "stretch", "margin": [36, 112, 36, 84],
          "Text": { "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } },
        { "name": "closeBtn", "anchor": "top-right", "size": 52, "position": [-12, -16],
          "Text": { "text": "×", "fontSize": 36, "color": "#9db4c4", "alignment": "MiddleCenter" } },
        { "name": "layout", "anchor": "bottom", "size": [520, 64], "position": [0, 32],
          "HorizontalLayoutGroup": { "spacing": 32, "childAlignment": "MiddleCenter", "childControlWidth": false,
                                     "childControlHeight": false, "childForceExpandWidth": false },
          "children": [
            { "name": "canel", "size": [220, 64], "Image": { "color": "#3a5269" }, "children": [
              { "name": "Label", "anchor": "stretch", "Text": { "fontSize": 26, "color": "#f2efe6", "alignment": "MiddleCenter" } } ] },
            { "name": "sure", "size": [220, 64], "Image": { "color": "#f0b85a" }, "children": [
              { "name": "Label", "anchor": "stretch", "Text": { "fontSize": 26, "color": "#16222e", "alignment": "MiddleCenter" } } ] }
          ] }
      ] }
    ] }
  ]
}
