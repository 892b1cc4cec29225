{
 "layer": "UI",
 "children": [
  {
   "name": "EventSystem",
   "EventSystem": {}
  },
  {
   "name": "Canvas",
   "size": [
    1280,
    720
   ],
   "Canvas": {
    "renderMode": "ScreenSpaceOverlay",
    "sortingOrder": 32000
   },
   "GraphicRaycaster": {},
   "CanvasScaler": {
    "uiScaleMode": "ScaleWithScreenSize",
    "referenceResolution": [
     1280,
     720
    ],
    "screenMatchMode": "MatchWidthOrHeight",
    "matchWidthOrHeight": 0.5
   },
   "children": [
    {
     "name": "Root",
     "anchor": "stretch",
     "children": [
      {
       "name": "Button",
       "anchor": "top-left",
       "size": 64,
       "position": [
        48,
        -120
       ],
       "Image": {
        "color": "#f0b85ac0"
       },
       "Button": {},
       "children": [
        {
         "name": "Text",
         "anchor": "stretch",
         "Text": {
          "text": "P",
          "fontSize": 20,
          "color": "#e8eef2",
          "alignment": "MiddleCenter"
         }
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
