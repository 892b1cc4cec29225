{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerAssetBundlePage": {},
 "children": [
  {
   "name": "Horizontal Layout",
   "anchor": "stretch",
   "margin": 8,
   "children": [
    {
     "name": "ListView",
     "anchor": "top-left",
     "pivot": [
      0,
      1
     ],
     "size": [
      1264,
      536
     ],
     "position": [
      0,
      0
     ],
     "Image": {
      "color": "#1b2733"
     },
     "XScrollRect": {
      "content": "Viewport/Content",
      "viewport": "Viewport",
      "horizontal": false
     },
     "XListView": {
      "template": "Item",
      "m_Spacing": [
       0,
       2
      ]
     },
     "children": [
      {
       "name": "Head",
       "anchor": "stretch-top",
       "pivot": [
        0.5,
        1
       ],
       "size": [
        0,
        32
       ],
       "ToggleGroup": {
        "allowSwitchOff": false
       },
       "children": [
        {
         "name": "Button_name",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          758,
          32
         ],
         "position": [
          0,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Bundle",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_num",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          228,
          32
         ],
         "position": [
          760,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Ref / Raw",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_time",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          268,
          32
         ],
         "position": [
          990,
          0
         ],
         "Image": {
          "color": "#2f4760"
         },
         "Toggle": {
          "group": "..",
          "graphic": "On"
         },
         "children": [
          {
           "name": "On",
           "anchor": "stretch-bottom",
           "size": [
            0,
            3
           ],
           "pivot": [
            0.5,
            0
           ],
           "Image": {
            "color": "#f0b85a"
           }
          },
          {
           "name": "Label",
           "anchor": "stretch",
           "Text": {
            "text": "Unload at / Delay",
            "fontSize": 18,
            "color": "#f0b85a",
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
        34
       ],
       "RectMask": {},
       "children": [
        {
         "name": "Content",
         "anchor": "stretch-top",
         "pivot": [
          0.5,
          1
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
        1264,
        32
       ],
       "Image": {
        "color": "#24364a"
       },
       "children": [
        {
         "name": "Horizontal Layout",
         "anchor": "stretch",
         "children": [
          {
           "name": "Text_name",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            750,
            32
           ],
           "position": [
            6,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Text_num",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            220,
            32
           ],
           "position": [
            766,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
            "color": "#e8eef2",
            "alignment": "MiddleLeft"
           }
          },
          {
           "name": "Text_time",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            260,
            32
           ],
           "position": [
            996,
            0
           ],
           "Text": {
            "text": "",
            "fontSize": 17,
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
 ]
}
