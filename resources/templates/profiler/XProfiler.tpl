{
 "layer": "UI",
 "children": [
  {
   "name": "Canvas",
   "size": [
    1280,
    720
   ],
   "Canvas": {
    "renderMode": "ScreenSpaceOverlay",
    "sortingOrder": 32100
   },
   "GraphicRaycaster": {},
   "CanvasScaler": {
    "uiScaleMode": "ScaleWithScreenSize",
    "referenceResolution": [
     1280,
     720
    ],
    "screenMatchMode": "Expand"
   },
   "children": [
    {
     "name": "Root",
     "anchor": "stretch",
     "Image": {
      "color": "#101820f0"
     },
     "XProfilerMainView": {},
     "children": [
      {
       "name": "ListView",
       "anchor": "top-left",
       "pivot": [
        0,
        1
       ],
       "size": [
        1280,
        44
       ],
       "position": [
        0,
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
          140,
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
        },
        {
         "name": "closeBtn",
         "anchor": "top-right",
         "pivot": [
          1,
          1
         ],
         "size": [
          56,
          44
         ],
         "position": [
          0,
          0
         ],
         "Image": {
          "color": "#6b2b2b"
         },
         "XButton": {},
         "children": [
          {
           "name": "Text",
           "anchor": "stretch",
           "Text": {
            "text": "×",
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
        72,
        0,
        48
       ],
       "XViewport": {
        "m_LoadType": "Resources"
       }
      },
      {
       "name": "State",
       "anchor": "stretch-bottom",
       "pivot": [
        0.5,
        0
       ],
       "size": [
        0,
        72
       ],
       "Image": {
        "color": "#1b2733"
       },
       "XProfilerState": {},
       "children": [
        {
         "name": "Managed Heap",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          400,
          64
         ],
         "position": [
          12,
          -4
         ],
         "children": [
          {
           "name": "Title",
           "anchor": "stretch-top",
           "pivot": [
            0.5,
            1
           ],
           "size": [
            0,
            20
           ],
           "Text": {
            "text": "Managed Heap",
            "fontSize": 16,
            "color": "#9db4c4",
            "alignment": "UpperLeft"
           }
          },
          {
           "name": "Slider",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            150,
            12
           ],
           "position": [
            0,
            -28
           ],
           "Image": {
            "color": "#0d151d"
           },
           "Slider": {
            "fillRect": "Fill",
            "minValue": 0,
            "maxValue": 1
           },
           "children": [
            {
             "name": "Fill",
             "anchor": "stretch",
             "Image": {
              "color": "#f0b85a"
             }
            }
           ]
          },
          {
           "name": "Managed Heap_Txt",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            240,
            44
           ],
           "position": [
            160,
            -16
           ],
           "Text": {
            "text": "",
            "fontSize": 16,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          }
         ]
        },
        {
         "name": "Lua",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          400,
          64
         ],
         "position": [
          424,
          -4
         ],
         "children": [
          {
           "name": "Title",
           "anchor": "stretch-top",
           "pivot": [
            0.5,
            1
           ],
           "size": [
            0,
            20
           ],
           "Text": {
            "text": "Lua",
            "fontSize": 16,
            "color": "#9db4c4",
            "alignment": "UpperLeft"
           }
          },
          {
           "name": "Slider",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            150,
            12
           ],
           "position": [
            0,
            -28
           ],
           "Image": {
            "color": "#0d151d"
           },
           "Slider": {
            "fillRect": "Fill",
            "minValue": 0,
            "maxValue": 1
           },
           "children": [
            {
             "name": "Fill",
             "anchor": "stretch",
             "Image": {
              "color": "#f0b85a"
             }
            }
           ]
          },
          {
           "name": "Lua Heap_Txt",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            240,
            44
           ],
           "position": [
            160,
            -16
           ],
           "Text": {
            "text": "",
            "fontSize": 16,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          }
         ]
        },
        {
         "name": "Total_Txt",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          420,
          68
         ],
         "position": [
          840,
          -2
         ],
         "Text": {
          "text": "",
          "fontSize": 16,
          "color": "#e8eef2",
          "alignment": "MiddleLeft"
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
