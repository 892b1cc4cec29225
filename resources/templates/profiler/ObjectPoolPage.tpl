{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerObjectPoolPage": {},
 "children": [
  {
   "name": "Tabs",
   "anchor": "top-left",
   "pivot": [
    0,
    1
   ],
   "size": [
    920,
    44
   ],
   "position": [
    360,
    0
   ],
   "Image": {
    "color": "#1b2733"
   },
   "XButtonGroup": {},
   "XScrollRect": {
    "content": "Viewport/Content",
    "viewport": "Viewport",
    "vertical": false
   },
   "XListView": {
    "template": "Item",
    "m_ListLayout": "Horizontal",
    "m_Spacing": [
     4,
     0
    ]
   },
   "children": [
    {
     "name": "Viewport",
     "anchor": "stretch",
     "RectMask": {},
     "children": [
      {
       "name": "Content",
       "anchor": "stretch-left",
       "pivot": [
        0,
        0.5
       ],
       "size": [
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "Item",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      180,
      44
     ],
     "Image": {
      "color": "#24364a"
     },
     "XButton": {
      "m_Group": "..",
      "selectedSceneObject": "./Mark"
     },
     "children": [
      {
       "name": "Mark",
       "anchor": "stretch-bottom",
       "pivot": [
        0.5,
        0
       ],
       "size": [
        0,
        4
       ],
       "Image": {
        "color": "#f0b85a"
       }
      },
      {
       "name": "Text",
       "anchor": "stretch",
       "Text": {
        "text": "",
        "fontSize": 20,
        "color": "#e8eef2",
        "alignment": "MiddleCenter"
       }
      }
     ]
    }
   ]
  },
  {
   "name": "Viewport",
   "anchor": "stretch",
   "margin": [
    0,
    0,
    0,
    48
   ],
   "XViewport": {
    "m_LoadType": "Resources"
   }
  }
 ]
}
