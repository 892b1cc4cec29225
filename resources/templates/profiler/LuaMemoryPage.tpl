{
 "anchor": "stretch",
 "layer": "UI",
 "XProfilerLuaMemoryPage": {},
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
         "name": "Button_1",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          298,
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
            "text": "Name",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_2",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          138,
          32
         ],
         "position": [
          300,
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
            "text": "Size",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_3",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          138,
          32
         ],
         "position": [
          440,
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
            "text": "Type",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_4",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          198,
          32
         ],
         "position": [
          580,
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
            "text": "Pointer",
            "fontSize": 18,
            "color": "#f0b85a",
            "alignment": "MiddleCenter"
           }
          }
         ]
        },
        {
         "name": "Button_5",
         "anchor": "top-left",
         "pivot": [
          0,
          1
         ],
         "size": [
          482,
          32
         ],
         "position": [
          780,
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
            "text": "Used in",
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
           "name": "Text_1",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            290,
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
           "name": "Text_2",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            130,
            32
           ],
           "position": [
            306,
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
           "name": "Text_3",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            130,
            32
           ],
           "position": [
            446,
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
           "name": "Text_4",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            190,
            32
           ],
           "position": [
            586,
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
           "name": "Text_5",
           "anchor": "top-left",
           "pivot": [
            0,
            1
           ],
           "size": [
            474,
            32
           ],
           "position": [
            786,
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
