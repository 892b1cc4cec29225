{
  "layer": "UI",
  "Canvas": { "renderMode": "ScreenSpaceOverlay", "overrideSorting": true, "sortingOrder": 30000 },
  "CanvasScaler": { "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "screenMatchMode": "Expand" },
  "GraphicRaycaster": {},
  "RuntimeHierarchyRoot": { "m_CloseButton": "Button_close" },
  "RuntimeHierarchyView": { "m_Tree": "Scroll/Content" },
  "children": [
    { "name": "Panel", "anchor": "left", "pivot": [0, 0.5], "size": [520, 680], "position": [20, 0],
      "Image": { "color": "#101820e6" } },
    { "name": "Title", "anchor": "left", "pivot": [0, 0.5], "size": [440, 44], "position": [36, 310],
      "Text": { "text": "Hierarchy", "fontSize": 26, "color": "#f0b85a", "alignment": "MiddleLeft" } },
    { "name": "Button_close", "anchor": "left", "pivot": [0, 0.5], "size": [48, 44], "position": [484, 310],
      "Image": { "color": "#a33a3a" }, "Button": {},
      "children": [{ "name": "Text", "anchor": "stretch",
                     "Text": { "text": "X", "fontSize": 24, "color": "#f2efe6", "alignment": "MiddleCenter" } }] },
    { "name": "Scroll", "anchor": "left", "pivot": [0, 0.5], "size": [496, 600], "position": [32, -26],
      "Image": { "color": "#00000040" }, "RectMask": {}, "ScrollRect": { "content": "Content", "horizontal": false },
      "children": [
        { "name": "Content", "anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 600],
          "ContentSizeFitter": { "verticalFit": "PreferredSize" },
          "Text": { "fontSize": 18, "color": "#f2efe6", "alignment": "UpperLeft" } } ] }
  ]
}
